// One step of the tutorial, which is also the gate of a feature.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefTeach : RefBase<RefTeach> {
    static constexpr std::string_view KEY_NAME = "TeachIndex";

    void LoadByLine(const RefLine& line) {
        TeachIndex = line.GetInt("TeachIndex");
        Level = line.GetInt("Level");
        Time = line.GetFloat("Time");
        Des = line.GetString("Des");
    }

    int TeachIndex = 0;
    int Level = 0;
    float Time = 0.0f; ///< Seconds from reaching the level until the step opens.
    std::string Des;   ///< The store key of its done flag.
};

} // namespace lapfield
