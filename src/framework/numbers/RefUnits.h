// The suffix of one power of 1000; row 0 names thousands.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefUnits : RefBase<RefUnits> {
    static constexpr std::string_view KEY_NAME = "UnitsID";

    void LoadByLine(const RefLine& line) {
        UnitsID = line.GetInt("UnitsID");
        Part = line.GetString("Part");
    }

    int UnitsID = 0;
    std::string Part;
};

} // namespace lapfield
