// One day of the sign-in ladder.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class SignType { Skin, Diamond };

struct RefSign : RefBase<RefSign> {
    static constexpr std::string_view KEY_NAME = "Day";

    void LoadByLine(const RefLine& line) {
        DayID = line.GetInt("Day");
        SignType = line.GetEnum<lapfield::SignType>("SignType");
        RewardNum = line.GetInt("RewardNum");
        SkinID = line.GetInt("SkinID");
        IconName = line.GetString("IconName");
        Level = line.GetInt("Level");
    }

    int DayID = 0;
    lapfield::SignType SignType{};
    int RewardNum = 0; ///< Diamonds, or skin levels.
    int SkinID = 0;
    std::string IconName;
    int Level = 0; ///< 2 marks a wide, highlighted tile.
};

} // namespace lapfield
