#include "playtest/SampleSaves.h"

#include "features/skins/SkinMgr.h"
#include "world/PerWorld.h"

#include <fmt/core.h>

#include <utility>

namespace lapfield {
namespace {

/// The most that a bonus can hold.
constexpr double BONUS_SECONDS = 1800.0;

} // namespace

StoredValues EightFullWorlds() {
    const StoredValues perWorld{
        {"UnlockStationId", 1},   {"BottomSpeedData", 30}, {"BottomPriceData", 30},   {"BottomCarData", 23},
        {"WaittingCapacity", 21}, {"WaittingQueue", 20},   {"WaittingCustomers", 20},
    };
    StoredValues save{{"Grade", 400}, {"Teach_Index", 15}};
    for (int world = 0; world < WORLD_COUNT; ++world) {
        for (const auto& [key, value] : perWorld)
            save.emplace(key + std::to_string(world), value);
    }
    for (const std::string step : {"Car", "Upgrade", "Bottom", "FlyBonus", "Facilities", "Skin", "Bonus", "Refit",
                                   "World", "Boost", "Spin", "Order", "Manager", "Ultra"})
        save.emplace("Teach_" + step, 1);
    // Every step's delay has run, as in a game that played through the tutorial, so none opens again and lights hands.
    for (int step = 1; step <= 14; ++step)
        save.emplace(fmt::format("Teach_Cut_Down_{}", step), 3600.0);
    return save;
}

StoredValues EverythingBought(int shownWorld) {
    const std::pair<const char*, int> refits[] = {
        {"Speed Up", 3}, {"Balloon Park", 3}, {"Grandstand", 4}, {"Street Lights", 6}};
    StoredValues save = EightFullWorlds();
    save["Station_Index"] = shownWorld;
    save["TIP_SABOTEUR"] = 0;
    save["Has_Teach_Human"] = 1;
    save["Balloon_Tapped"] = 1; // A game this far on has tapped its balloons, and no hand points at them.
    for (int world = 0; world < WORLD_COUNT; ++world) {
        save[fmt::format("Road{}", world)] = 3;
        for (int index = 0; const auto& [name, level] : refits) {
            save[fmt::format("Refit{}{}", name, world)] = level;
            save[fmt::format("SUPER_REFIT_{}_{}", index++, world)] = 1;
        }
    }
    for (int skin = 0; skin < SkinMgr::SKIN_COUNT; ++skin)
        save[fmt::format("New_Skin_Level_{}", skin)] = 1;
    for (const char* key :
         {"BonusSpeed", "BonusEarn", "BonusExp", "RewardPermanent", "SUPER_MANAGER_TIME", "ULTRA_TIME"})
        save[key] = BONUS_SECONDS;
    return save;
}

} // namespace lapfield
