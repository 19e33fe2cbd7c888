// The three upgrades of the bottom bar.
#pragma once

#include "economy/upgrades/BottomDataInfo.h"

namespace lapfield {

/// Its attribute scales the pace of cars and passengers.
class SpeedDataInfo : public BottomDataInfo {
public:
    explicit SpeedDataInfo(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;
};

/// Its attribute scales the gold of a lap.
class PriceDataInfo : public BottomDataInfo {
public:
    explicit PriceDataInfo(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;
};

/// Its attribute is the number of cars.
class CarDataInfo : public BottomDataInfo {
public:
    explicit CarDataInfo(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;

protected:
    /// Not until the tutorial is over: three cars at once would jump past its steps.
    [[nodiscard]] bool CanShowSuperUpgrade() const override;
};

} // namespace lapfield
