// Asks the player whether they like the game and, on yes, leads to the store's rating.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class RateWindow : public BaseWindowWrapper<RateWindow> {
protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void OnBtnRateClick();
};

} // namespace lapfield
