// One refit of one world: its level, what the next one costs and when it opens, and its super upgrade.
#pragma once

#include "framework/numbers/BigNumber.h"

#include <string>

namespace lapfield {

struct RefRefit;

/// Whether the player's level allows the refit's next level.
enum class RefitItemState { Unlcok, Lock };

class RefitInfo {
public:
    /// `refitIndex` is the row's place in the table, which is part of a store key.
    RefitInfo(const RefRefit& row, int worldID, int refitIndex);

    /// After the player's level has changed.
    void Refresh();

    [[nodiscard]] const RefRefit& Row() const { return refRefit_; }
    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] RefitItemState ItemState() const { return itemState_; }

    /// 0 until it is bought.
    [[nodiscard]] int CurLevel() const { return curLevel_; }
    [[nodiscard]] bool IsMax() const;

    /// The player level and the gold that the next level needs.
    [[nodiscard]] int GetUnlcokLevel() const;
    [[nodiscard]] BigNumber GetCost() const;
    [[nodiscard]] bool CanBuy() const;

    /// Buys a level if that can be done now, and only in the world on screen.
    void TryUpgrade(bool isAuto);

    [[nodiscard]] bool IsShowSuperUpgrade() const;
    [[nodiscard]] bool IsSuperRefit() const { return isSuperRefit_; }

    /// Setting it announces the upgrade.
    void SetIsSuperRefit(bool isSuper);

    /// The tip flag is stored under the same key as the world's own.
    [[nodiscard]] bool CanTip() const { return isTip_ && !IsLock(); }
    void SetIsTip(bool isTip);

    /// The name of its sprite in a list; "Tip" before it names the large one.
    [[nodiscard]] std::string GetIconDes() const;
    [[nodiscard]] std::string GetTitleDes() const;
    [[nodiscard]] std::string GetAttributeDes() const;
    [[nodiscard]] std::string GetCostDes() const;

    /// Before and after the super upgrade.
    [[nodiscard]] std::string GetUpgradeDes() const;
    [[nodiscard]] std::string GetUpgradeResult() const;

private:
    [[nodiscard]] bool IsLock() const { return ItemState() == RefitItemState::Lock; }
    [[nodiscard]] std::string SaveKey() const;
    [[nodiscard]] std::string SuperKey() const;
    [[nodiscard]] std::string TipKey() const;

    /// `speedUpDes` for the speed-up refit; the kind and `level` for those that only count levels.
    [[nodiscard]] std::string Describe(int level, const std::string& speedUpDes) const;
    void Unlock(bool isAuto);
    void Announce(bool isSuper);

    const RefRefit& refRefit_;
    int worldID_;
    int refitIndex_;
    int curLevel_;
    bool isSuperRefit_;
    bool isTip_;
    RefitItemState itemState_ = RefitItemState::Lock;
};

} // namespace lapfield
