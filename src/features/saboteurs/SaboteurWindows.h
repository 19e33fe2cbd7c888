// The warning before the first saboteur, and the offer to mend a damaged road for a rewarded ad.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class TipSaboteurWindow : public BaseWindowWrapper<TipSaboteurWindow> {
protected:
    void InitCtrl() override;

private:
    void OnBtnCloseClick();
};

class RepairSaboteurWindow : public BaseWindowWrapper<RepairSaboteurWindow> {
protected:
    void InitCtrl() override;

private:
    void OnBtnRepairClick();
};

} // namespace lapfield
