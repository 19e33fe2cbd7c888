// Shown once, after the first look at the world list: how far off the second world is, and a gift to help.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class WorldTipWindow : public BaseWindowWrapper<WorldTipWindow> {
public:
    /// The window was shown, and the game ended before its gift was taken.
    [[nodiscard]] static bool IsGiftOwed();

protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void OnBtnSureClick();
};

} // namespace lapfield
