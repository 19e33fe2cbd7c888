// Sells the boost for rewarded videos, and shows the run of boosts that leads to the diamonds.
#pragma once

#include "framework/ui/TimeLabel.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class BonusInfo;
class Image;

class BonusWindow : public BaseWindowWrapper<BonusWindow> {
protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    void RefreshTime();
    void RefreshPoints();
    void OnBonusTimeChange(BonusInfo* info);

    const BonusInfo* boostInfo_ = nullptr;
    std::optional<TimeLabel> txtTime_;
    Image* imgFill_ = nullptr;
};

} // namespace lapfield
