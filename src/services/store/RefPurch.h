// One product of the store.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefPurch : RefBase<RefPurch> {
    int PurchID = 0;
    float Price = 0.0f;
    int RewardNum = 0;
    std::string Des;
    std::string Display; ///< A text key.
    std::string ProductIOSID;
    std::string ProductAndroidID;
    std::string IconName;

    // Ties each column name to a member by pointer, so a member can be renamed as long as its
    // string stays the same. A member without an entry here would keep its default, such as 0 for
    // PurchID.
    static constexpr std::tuple COLUMNS{
        Column{"PurchID", &RefPurch::PurchID},
        Column{"Price", &RefPurch::Price},
        Column{"RewardNum", &RefPurch::RewardNum},
        Column{"Des", &RefPurch::Des},
        Column{"Display", &RefPurch::Display},
        Column{"ProductIOSID", &RefPurch::ProductIOSID},
        Column{"ProductAndroidID", &RefPurch::ProductAndroidID},
        Column{"IconName", &RefPurch::IconName},
    };
};

} // namespace lapfield
