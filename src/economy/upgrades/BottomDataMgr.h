// Owns the speed, price and car upgrades of every world, and carries out the answer to a super-upgrade offer.
#pragma once

#include "economy/upgrades/BottomDataInfo.h"
#include "framework/core/Singleton.h"

#include <memory>
#include <vector>

namespace lapfield {

/// One world's upgrades; all null for an id without a world.
struct BottomDatas {
    BottomDataInfo* speedData = nullptr;
    BottomDataInfo* priceData = nullptr;
    BottomDataInfo* carData = nullptr;
};

class BottomDataMgr : public Singleton<BottomDataMgr> {
public:
    void Init();

    [[nodiscard]] BottomDatas GetDatas(int worldID) const;

    /// Of the world on screen.
    [[nodiscard]] BottomDatas GetCurDatas() const;

    /// The super manager's step: buys whatever the gold allows in the world on screen, cars first.
    void AutoRunData();

private:
    struct WorldUpgrades {
        std::unique_ptr<BottomDataInfo> speed;
        std::unique_ptr<BottomDataInfo> price;
        std::unique_ptr<BottomDataInfo> car;
    };

    void OnShowSuperUpgrade(DataType dataType);
    void OnTryRewardNormalUpgrade();
    void OnTryRewardSuperUpgrade();

    /// Ends the offer and gives the upgrade it was for, or null.
    BottomDataInfo* TakeOffer();

    std::vector<WorldUpgrades> worlds_;
    DataType dataType_ = DataType::None; ///< The kind on offer.
};

} // namespace lapfield
