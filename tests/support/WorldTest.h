// A fixture for scenarios of the worlds: it seeds their upgrades, and buys more without the HUD.
#pragma once

#include "economy/currency/CurrencyMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "support/Heard.h"
#include "support/PlayTest.h"
#include "world/cars/CarMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {

struct WorldLevels {
    int cars = 1; ///< Their number, not the upgrade's level.
    int speed = 0;
    int price = 0;
    int waiting = 0; ///< Of all three waiting-area upgrades.
};

class WorldTest : public PlayTest {
protected:
    /// Marks the world as bought.
    void SeedWorld(int worldID, WorldLevels levels) {
        const std::string id = std::to_string(worldID);
        Seed({{"UnlockStationId" + id, 1},
              {"BottomCarData" + id, levels.cars - 1},
              {"BottomSpeedData" + id, levels.speed},
              {"BottomPriceData" + id, levels.price},
              {"WaittingCapacity" + id, levels.waiting},
              {"WaittingQueue" + id, levels.waiting},
              {"WaittingCustomers" + id, levels.waiting}});
    }

    /// Hands the player the price and buys one level.
    static void Buy(BottomDataInfo& upgrade) {
        CurrencyMgr::Instance().AddGold(upgrade.GetCost(), GoldType::Gold);
        upgrade.TryUpgrade(true);
    }

    [[nodiscard]] static WorldInfo& World(int worldID) { return *WorldMgr::Instance().GetWorldInfo(worldID); }

    /// Of the first world.
    [[nodiscard]] static CarInfo& Car(int index = 0) { return *CarMgr::Instance().GetCarInfoList(0).at(index); }
};

} // namespace lapfield
