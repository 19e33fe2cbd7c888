// Shows what a spin has won. The prize is paid when the window is closed, by either button.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SpinInfo;

class SpinTipWindow : public BaseWindowWrapper<SpinTipWindow> {
public:
    /// Opens the window. A prize that is still on show is paid before this one takes its place.
    static void Show(const SpinInfo& segment);

protected:
    void InitCtrl() override;

private:
    void SetData(const SpinInfo& segment);
    void OnBtnClick();
    void Collect();

    const SpinInfo* spinInfo_ = nullptr; ///< Until it is paid.
};

} // namespace lapfield
