// One step of the tutorial, which is also the gate of a feature.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefTeach : RefBase<RefTeach> {
    int TeachIndex = 0;
    int Level = 0;
    float Time = 0.0f; ///< Seconds from reaching the level until the step opens.
    std::string Des;   ///< The store key of its done flag.

    static constexpr std::tuple COLUMNS{
        Column{"TeachIndex", &RefTeach::TeachIndex},
        Column{"Level", &RefTeach::Level},
        Column{"Time", &RefTeach::Time},
        Column{"Des", &RefTeach::Des},
    };
};

} // namespace lapfield
