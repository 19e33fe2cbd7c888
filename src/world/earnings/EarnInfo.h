// What a lap pays in one world.
#pragma once

#include "framework/numbers/BigNumber.h"

namespace lapfield {

class CarInfo;

class EarnInfo {
public:
    explicit EarnInfo(int stationID) : stationID_(stationID) {}

    /// Gold per lap, with the bonuses of this moment.
    [[nodiscard]] BigNumber GetEarn() const;
    [[nodiscard]] BigNumber GetBaseEarn() const;

    /// Pays one lap in gold and experience, and shows it if the world is on screen.
    void AddEarn(const CarInfo& car) const;

private:
    [[nodiscard]] float Price() const;

    int stationID_;
};

} // namespace lapfield
