// One page of the facilities window.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class FacilitiesType { None, Station, Refit, Manager, Ultra };

struct RefFacility : RefBase<RefFacility> {
    int FacilityID = 0;
    lapfield::FacilitiesType FacilitiesType{};
    std::string Des;     ///< The text key of its tab.
    std::string ShowKey; ///< The store key of the flag that reveals it.
    int TeachIndex = 0;  ///< The tutorial step that it waits for.

    static constexpr std::tuple COLUMNS{
        Column{"FacilityID", &RefFacility::FacilityID},
        Column{"FacilitiesType", &RefFacility::FacilitiesType},
        Column{"Des", &RefFacility::Des},
        Column{"ShowKey", &RefFacility::ShowKey},
        Column{"TeachIndex", &RefFacility::TeachIndex},
    };
};

} // namespace lapfield
