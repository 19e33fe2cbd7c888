#include "playtest/SampleSaves.h"

#include "world/PerWorld.h"

namespace lapfield {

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
    return save;
}

} // namespace lapfield
