// Shown once, after the first look at the world list: how far off the second world is, and a gift to help.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class WorldTipWindow : public BaseWindowWrapper<WorldTipWindow> {
protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void OnBtnSureClick();
};

} // namespace lapfield
