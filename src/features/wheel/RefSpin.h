// One segment of the lucky wheel.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class RewardType { Speed, DoubleGold, Exp, Gold, Diamond };

struct RefSpin : RefBase<RefSpin> {
    int SpinID = 0;
    // The type is qualified because the member has the same name.
    lapfield::RewardType RewardType{};
    // SpinInfo and SpinMgr read this for Diamond segments only; a Gold segment pays SpinMgr's
    // SpinNum instead.
    int RewardNum = 0;
    int Weight = 0;
    std::string Des;

    static constexpr std::tuple COLUMNS{
        Column{"SpinID", &RefSpin::SpinID},
        Column{"RewardType", &RefSpin::RewardType},
        Column{"RewardNum", &RefSpin::RewardNum},
        Column{"Weight", &RefSpin::Weight},
        Column{"Des", &RefSpin::Des},
    };
};

} // namespace lapfield
