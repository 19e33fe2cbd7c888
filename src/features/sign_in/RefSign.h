// One day of the sign-in ladder.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class SignType { Skin, Diamond };

struct RefSign : RefBase<RefSign> {
    int DayID = 0;
    lapfield::SignType SignType{};
    int RewardNum = 0; ///< Diamonds, or skin levels.
    int SkinID = 0;
    std::string IconName;
    int Level = 0; ///< 2 marks a wide, highlighted tile.

    static constexpr std::tuple COLUMNS{
        Column{"Day", &RefSign::DayID},           Column{"SignType", &RefSign::SignType},
        Column{"RewardNum", &RefSign::RewardNum}, Column{"SkinID", &RefSign::SkinID},
        Column{"IconName", &RefSign::IconName},   Column{"Level", &RefSign::Level},
    };
};

} // namespace lapfield
