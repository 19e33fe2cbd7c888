// One segment of the lucky wheel, and how its prize is shown.
#pragma once

#include "features/wheel/RefSpin.h"

namespace lapfield {

struct RewardData {
    std::string iconName;
    std::string iconDes;
};

class SpinInfo {
public:
    explicit SpinInfo(const RefSpin& refSpin) : refSpin_(refSpin) {}

    [[nodiscard]] const RefSpin& Row() const { return refSpin_; }
    [[nodiscard]] bool IsGold() const { return refSpin_.RewardType == RewardType::Gold; }
    [[nodiscard]] RewardData GetRewardData() const;

private:
    const RefSpin& refSpin_;
};

} // namespace lapfield
