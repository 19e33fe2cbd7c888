// The player's gold and diamonds. Every change is stored, and announced as GoldChange or DiamondChange.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

enum class GoldType { Gold, Diamond };

class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    void Init();

    [[nodiscard]] const BigNumber& CurrentGold() const { return currentGold_; }
    [[nodiscard]] const BigNumber& SuperGold() const { return superGold_; }

    /// An amount of zero or less changes nothing and sends nothing.
    void AddGold(const BigNumber& addGold, GoldType type);

    /// False, with nothing changed, when the balance is short.
    bool MinusGold(const BigNumber& minusGold, GoldType type);
    [[nodiscard]] bool IsEnoughGold(const BigNumber& minusGold, GoldType type) const;

private:
    BigNumber currentGold_;
    BigNumber superGold_;
};

} // namespace lapfield
