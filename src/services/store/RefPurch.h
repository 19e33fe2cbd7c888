// One product of the store.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefPurch : RefBase<RefPurch> {
    static constexpr std::string_view KEY_NAME = "PurchID";

    void LoadByLine(const RefLine& line) {
        PurchID = line.GetInt("PurchID");
        Price = line.GetFloat("Price");
        RewardNum = line.GetInt("RewardNum");
        Des = line.GetString("Des");
        Display = line.GetString("Display");
        ProductIOSID = line.GetString("ProductIOSID");
        ProductAndroidID = line.GetString("ProductAndroidID");
        IconName = line.GetString("IconName");
    }

    int PurchID = 0;
    float Price = 0.0f;
    int RewardNum = 0;
    std::string Des;
    std::string Display; ///< A text key.
    std::string ProductIOSID;
    std::string ProductAndroidID;
    std::string IconName;
};

} // namespace lapfield
