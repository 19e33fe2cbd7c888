// The road of one world, which widens twice as the player's level rises.
#pragma once

#include <string>

namespace lapfield {

class RoadInfo {
public:
    explicit RoadInfo(int stationID);

    [[nodiscard]] int StationID() const { return stationID_; }

    /// From 1 to 3. The first query that finds a new level stores it and sends UnlockRoad.
    [[nodiscard]] int GetRoadLevel();

private:
    [[nodiscard]] std::string SaveKey() const { return "Road" + std::to_string(stationID_); }

    int stationID_;
    int curRoadLevel_; ///< The highest level announced.
};

} // namespace lapfield
