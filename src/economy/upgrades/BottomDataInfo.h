// One levelled upgrade of one world, bought with gold: the base of the bottom bar's and the waiting area's upgrades.
#pragma once

#include "framework/numbers/BigNumber.h"

#include <string>

namespace lapfield {

enum class DataType { None, Speed, Coin, Car };

class BottomDataInfo {
public:
    /// The constants of a kind, which its constructor hands to the base.
    struct InitData {
        std::string strDes; ///< Language key of the name, and the end of the icon's name.
        DataType dataType = DataType::None;
        double defaultCost = 0.0;
        float defaultAttribute = 1.0f;
        float addAttribute = 1.0f;
        int maxLevel = 0;
        std::string saveKey;
        std::string strIntroduce = {}; ///< Language key of a one-line explanation.
    };

    virtual ~BottomDataInfo() = default;

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] DataType GetDataType() const { return kind_.dataType; }
    [[nodiscard]] const std::string& StrDes() const { return kind_.strDes; }

    /// From 0. A stored level above the maximum is kept.
    [[nodiscard]] int DataLevel() const { return dataLevel_; }
    [[nodiscard]] bool IsMax() const { return dataLevel_ >= kind_.maxLevel; }

    [[nodiscard]] float GetAttribute() const { return AttributeAt(dataLevel_); }
    [[nodiscard]] float GetDefaultAttribute() const { return kind_.defaultAttribute; }
    [[nodiscard]] float GetMaxValue() const { return AttributeAt(kind_.maxLevel); }
    [[nodiscard]] virtual BigNumber GetCost() const;

    [[nodiscard]] virtual std::string GetAttributeDes() const = 0;
    [[nodiscard]] std::string GetCostDes() const;
    [[nodiscard]] std::string GetIntroduceDes() const;

    /// Below the maximum and affordable.
    [[nodiscard]] bool CanUpgrade() const;

    /// True when a level was bought. A purchase by hand may instead bring up the super-upgrade offer.
    bool TryUpgrade(bool isAuto);

    /// Pays and raises one level. Ask CanUpgrade first.
    virtual void Unlock(bool isAuto);

    /// Three levels for nothing.
    void RewardSuperUpgrade();

protected:
    BottomDataInfo(int worldID, InitData kind);

    [[nodiscard]] virtual bool CanShowSuperUpgrade() const;

    /// The kind's base cost times (level + `levelOffset`) cubed, at this world's prices.
    [[nodiscard]] BigNumber CubicCost(int levelOffset) const;

    /// Pays the cost, with its sound and haptic, and raises and stores the level. Announces nothing but the gold.
    void BuyLevel();

private:
    [[nodiscard]] float AttributeAt(int level) const {
        return kind_.defaultAttribute + kind_.addAttribute * static_cast<float>(level);
    }

    [[nodiscard]] bool OffersSuperUpgrade() const;
    [[nodiscard]] std::string SaveKey() const;
    [[nodiscard]] std::string SuperLevelKey() const;
    void RaiseLevel(int levels);
    void SetSuperLevel(int superLevel);

    InitData kind_;
    int worldID_;
    int dataLevel_;
    int superLevel_; ///< Paid levels since the last super upgrade.
};

} // namespace lapfield
