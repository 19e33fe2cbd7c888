// Pays an order that is met: twice after an ad, and once when the window is simply closed.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class OrderGetRewardWindow : public BaseWindowWrapper<OrderGetRewardWindow> {
protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void Collect(int multiplier);
};

} // namespace lapfield
