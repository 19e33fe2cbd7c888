// Shows the gold of a flying badge, and pays it when the player accepts.
#pragma once

#include "framework/numbers/BigNumber.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class FlyWindow : public BaseWindowWrapper<FlyWindow> {
public:
    void SetData(const BigNumber& num);

protected:
    void InitCtrl() override;

private:
    void OnBtnSureClick();

    BigNumber showNum_;
};

} // namespace lapfield
