// The suffix of one power of 1000; row 0 names thousands.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefUnits : RefBase<RefUnits> {
    int UnitsID = 0;
    std::string Part;

    static constexpr std::tuple COLUMNS{
        Column{"UnitsID", &RefUnits::UnitsID},
        Column{"Part", &RefUnits::Part},
    };
};

} // namespace lapfield
