// What one hour away from the game pays.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefOffline : RefBase<RefOffline> {
    static constexpr std::string_view KEY_NAME = "MinTime";

    [[nodiscard]] static std::string_view LogName() { return "RefOffLine"; }

    void LoadByLine(const RefLine& line) {
        MinTime = line.GetInt("MinTime");
        MaxTime = line.GetInt("MaxTime");
        Multiple = line.GetInt("Multiple");
    }

    int MinTime = 0; ///< Hours away at which the bracket begins.
    int MaxTime = 0;
    int Multiple = 0;
};

} // namespace lapfield
