// One page of the facilities window.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class FacilitiesType { None, Station, Refit, Manager, Ultra };

struct RefFacility : RefBase<RefFacility> {
    static constexpr std::string_view KEY_NAME = "FacilityID";

    void LoadByLine(const RefLine& line) {
        FacilityID = line.GetInt("FacilityID");
        FacilitiesType = line.GetEnum<lapfield::FacilitiesType>("FacilitiesType");
        Des = line.GetString("Des");
        ShowKey = line.GetString("ShowKey");
        TeachIndex = line.GetInt("TeachIndex");
    }

    int FacilityID = 0;
    lapfield::FacilitiesType FacilitiesType{};
    std::string Des;     ///< The text key of its tab.
    std::string ShowKey; ///< The store key of the flag that reveals it.
    int TeachIndex = 0;  ///< The tutorial step that it waits for.
};

} // namespace lapfield
