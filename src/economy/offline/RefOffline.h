// What one hour away from the game pays.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefOffline : RefBase<RefOffline> {
    [[nodiscard]] static std::string_view LogName() { return "RefOffLine"; }

    int MinTime = 0; ///< Hours away at which the bracket begins.
    int MaxTime = 0;
    int Multiple = 0;

    static constexpr std::tuple COLUMNS{
        Column{"MinTime", &RefOffline::MinTime},
        Column{"MaxTime", &RefOffline::MaxTime},
        Column{"Multiple", &RefOffline::Multiple},
    };
};

} // namespace lapfield
