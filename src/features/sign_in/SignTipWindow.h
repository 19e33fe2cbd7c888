// Shows what a sign-in day has just paid.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SignInfo;

class SignTipWindow : public BaseWindowWrapper<SignTipWindow> {
public:
    /// `amount` is diamonds, or skin levels.
    void SetData(const SignInfo& day, int amount);

protected:
    void InitCtrl() override;

private:
    void OnBtnSureClick();

    bool isDiamond_ = false;
};

} // namespace lapfield
