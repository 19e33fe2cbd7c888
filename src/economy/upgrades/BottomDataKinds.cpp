/*
 * Gives each of the three upgrades its starting cost, step, level cap and save key, and leaves the
 * rest to the base class. Speed and price label themselves by level, cars by the attribute itself.
 */
#include "economy/upgrades/BottomDataKinds.h"

#include "features/tutorial/TeachMgr.h"

#include <fmt/core.h>

namespace lapfield {

SpeedDataInfo::SpeedDataInfo(int worldID)
    : BottomDataInfo(worldID, {.strDes = "Speed",
                               .dataType = DataType::Speed,
                               .defaultCost = 110.0,
                               .addAttribute = 0.05f,
                               .maxLevel = 30,
                               .saveKey = "BottomSpeedData"}) {}

// Shows the level counted from one, not the attribute: level 0 reads "x1" and level 4 reads "x5".
std::string SpeedDataInfo::GetAttributeDes() const {
    return fmt::format("x{}", DataLevel() + 1);
}

// Its kind is Coin while its text is "Price", so lookups by kind and by text use different names.
PriceDataInfo::PriceDataInfo(int worldID)
    : BottomDataInfo(worldID, {.strDes = "Price",
                               .dataType = DataType::Coin,
                               .defaultCost = 120.0,
                               .addAttribute = 12.0f,
                               .maxLevel = 30,
                               .saveKey = "BottomPriceData"}) {}

std::string PriceDataInfo::GetAttributeDes() const {
    return fmt::format("x{}", DataLevel() + 1);
}

CarDataInfo::CarDataInfo(int worldID)
    : BottomDataInfo(worldID, {.strDes = "Cars",
                               .dataType = DataType::Car,
                               .defaultCost = 90.0,
                               .addAttribute = 1.0f,
                               .maxLevel = 23,
                               .saveKey = "BottomCarData"}) {}

std::string CarDataInfo::GetAttributeDes() const {
    return fmt::format("x{}", GetAttribute());
}

// The comparison is strict: with a highest tutorial level of 3, level 3 still gets no offer and
// level 4 is the first that can.
bool CarDataInfo::CanShowSuperUpgrade() const {
    return BottomDataInfo::CanShowSuperUpgrade() && DataLevel() > TeachMgr::Instance().GetMaxTeachLevel();
}

} // namespace lapfield
