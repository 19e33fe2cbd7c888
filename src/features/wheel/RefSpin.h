// One segment of the lucky wheel.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class RewardType { Speed, DoubleGold, Exp, Gold, Diamond };

struct RefSpin : RefBase<RefSpin> {
    static constexpr std::string_view KEY_NAME = "SpinID";

    void LoadByLine(const RefLine& line) {
        SpinID = line.GetInt("SpinID");
        RewardType = line.GetEnum<lapfield::RewardType>("RewardType");
        RewardNum = line.GetInt("RewardNum");
        Weight = line.GetInt("Weight");
        Des = line.GetString("Des");
    }

    int SpinID = 0;
    lapfield::RewardType RewardType{};
    int RewardNum = 0;
    int Weight = 0;
    std::string Des;
};

} // namespace lapfield
