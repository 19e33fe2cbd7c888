/*
 * Holds the state of one refit in one world: its level, super upgrade, lock and tip flag, with the
 * prices and texts derived from them. TryUpgrade checks world, lock and gold and hands over to
 * Unlock, which pays, stores the new level, tells the rest of the game and opens the unlock
 * window. The level feeds the cost, the required player level and the descriptions, so the order
 * of steps around its increase matters.
 */
#include "economy/refits/RefitInfo.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/facilities/FacilitiesWindow.h"
#include "economy/facilities/PageWindows.h"
#include "economy/level/GradeMgr.h"
#include "economy/refits/RefRefit.h"
#include "economy/refits/UnlockWindow.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/language/RefLanguage.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr const char* SUPER_REFIT = "SUPER_REFIT";
constexpr const char* SAVE_TIP_KEY = "Station_Tip";
constexpr const char* SPEED_UP = "Speed Up";
constexpr int SUPER_MUL = 5; // Levels that the super upgrade adds to the level shown.
constexpr double STATION_COST_MUL = 1000.0;
constexpr int MAX_STORED_LEVEL = 1000; // Keeps a damaged save from overflowing what is counted from the level.

// Decides whether GetIconDes adds the world to the icon name: refit 1003 in world 3 gives
// "Refit1003_3", while 1002 there gives plain "Refit1002".
bool HasOwnIcon(int refitID, int worldID) {
    switch (worldID) {
    case 2:
        return refitID >= 1002 && refitID <= 1004;
    case 3:
        return refitID == 1003;
    case 4:
        return refitID == 1002 || refitID == 1003;
    case 5:
        return refitID != 1001;
    default:
        return false;
    }
}

} // namespace

// The stored values are read with keys built from the row, world and index, so the class must
// declare those members before the ones loaded here: C++ initializes in order of declaration.
RefitInfo::RefitInfo(const RefRefit& row, int worldID, int refitIndex)
    : refRefit_(row), worldID_(worldID), refitIndex_(refitIndex),
      curLevel_(LocalSave::GetIntIn(SaveKey(), 0, 0, MAX_STORED_LEVEL)),
      isSuperRefit_(LocalSave::GetBool(SuperKey(), false)), isTip_(LocalSave::GetBool(TipKey(), true)) {
    Refresh();
}

// The lock is a snapshot, not worked out on demand. It has to be refreshed whenever the player's
// level or this refit's own level changes.
void RefitInfo::Refresh() {
    itemState_ = GradeMgr::Instance().CurGrade() < GetUnlcokLevel() ? RefitItemState::Lock : RefitItemState::Unlcok;
}

bool RefitInfo::IsMax() const {
    return curLevel_ >= refRefit_.MaxLevel;
}

int RefitInfo::GetUnlcokLevel() const {
    // In world 0, an UnlockLevel of 3 and an AddLevel of 2 ask for player level 3 at first and 11
    // once the refit stands at level 4.
    return refRefit_.UnlockLevel + WorldMgr::WORLD_LEVEL * worldID_ + curLevel_ * refRefit_.AddLevel;
}

BigNumber RefitInfo::GetCost() const {
    // The offset of 2 makes the first purchase cost more than BasePrice when CostMul is positive.
    // With a BasePrice of 100 and a CostMul of 2, level 0 in world 0 costs 400 and level 1 costs
    // 900, each times the world's multiplier.
    const float levelTerm = std::pow(static_cast<float>(curLevel_ + 2), refRefit_.CostMul);
    const float worldMul = WorldMgr::Instance().GetWorldCostMul(worldID_);
    return BigNumber(refRefit_.BasePrice) * (levelTerm * ToolMgr::Pow(STATION_COST_MUL, worldID_) * worldMul);
}

bool RefitInfo::CanBuy() const {
    return !IsMax() && !IsLock() && CurrencyMgr::Instance().CurrentGold() >= GetCost();
}

void RefitInfo::TryUpgrade(bool isAuto) {
    // Refits of worlds that are not on screen cannot be bought, and a failed check returns without
    // a message.
    if (worldID_ != WorldMgr::Instance().WorldID() || !CanBuy())
        return;
    if (!isAuto && JsonMgr::Instance().CurJsonInfo().interstitials_achieve)
        Admanager::Instance().ShowInterAD("refit_upgrade");
    Unlock(isAuto);
}

bool RefitInfo::IsShowSuperUpgrade() const {
    // Offered after the first normal level, and only while the remote switch is on.
    return !isSuperRefit_ && curLevel_ > 0 && JsonMgr::Instance().CurJsonInfo().new_refit_enable;
}

void RefitInfo::SetIsSuperRefit(bool isSuper) {
    isSuperRefit_ = isSuper;
    LocalSave::SetBool(SuperKey(), isSuper);
    // Taking the super state away is stored without opening a window.
    if (isSuper)
        Announce(true);
}

void RefitInfo::SetIsTip(bool isTip) {
    isTip_ = isTip;
    LocalSave::SetBool(TipKey(), isTip);
}

std::string RefitInfo::GetIconDes() const {
    const int id = refRefit_.RefitID;
    return HasOwnIcon(id, worldID_) ? fmt::format("Refit{}_{}", id, worldID_) : fmt::format("Refit{}", id);
}

std::string RefitInfo::GetTitleDes() const {
    return RefLanguage::GetValue(refRefit_.Des);
}

std::string RefitInfo::GetAttributeDes() const {
    if (IsLock() && curLevel_ == 0)
        return "???";
    // The super upgrade raises the level shown, not the stored one: level 3 reads as Lv8.
    return Describe(curLevel_ + (isSuperRefit_ ? SUPER_MUL : 0), RefLanguage::GetValue("Speed Up Area") + " +1");
}

std::string RefitInfo::GetCostDes() const {
    // Asked before the lock, because the required player level grows with the refit's level and a
    // finished refit can count as locked too.
    if (IsMax())
        return RefLanguage::GetValue("Max");
    if (IsLock())
        return fmt::format("{} {}", RefLanguage::GetValue("Lv"), GetUnlcokLevel());
    return "$" + GetCost().ToRoundString();
}

std::string RefitInfo::GetUpgradeDes() const {
    return Describe(curLevel_, RefLanguage::GetValue(SPEED_UP) + " 1" + RefLanguage::GetValue("s"));
}

// The counterpart of GetUpgradeDes, for after the super upgrade: Lv3 becomes Lv8, one second
// becomes two, and a ShotCut has no text on either side.
std::string RefitInfo::GetUpgradeResult() const {
    if (refRefit_.RefitType == RefitType::ShotCut)
        return "";
    if (refRefit_.RefitType == RefitType::SpeedUp)
        return "2" + RefLanguage::GetValue("s");
    return RefLanguage::Format("Lv{0}", curLevel_ + SUPER_MUL);
}

// Built from the table's Des, so renaming it there leaves the stored levels behind under the old
// key.
std::string RefitInfo::SaveKey() const {
    return fmt::format("Refit{}{}", refRefit_.Des, worldID_);
}

// Uses the refit's index and not its id, so reordering the refits would hand their stored super
// states to others.
std::string RefitInfo::SuperKey() const {
    return fmt::format("{}_{}_{}", SUPER_REFIT, refitIndex_, worldID_);
}

std::string RefitInfo::TipKey() const {
    return SAVE_TIP_KEY + std::to_string(worldID_);
}

std::string RefitInfo::Describe(int level, const std::string& speedUpDes) const {
    switch (refRefit_.RefitType) {
    case RefitType::Speed:
    case RefitType::Gold:
        return RefLanguage::GetValue(EnumName(refRefit_.RefitType)) + " " + RefLanguage::Format("Lv{0}", level);
    case RefitType::SpeedUp:
        return speedUpDes;
    case RefitType::ShotCut:
        break;
    }
    return "";
}

// Relies on TryUpgrade having checked CanBuy, and does not check the gold again.
void RefitInfo::Unlock(bool isAuto) {
    if (curLevel_ == 0) {
        GameAnalytics::Instance().Log_Event("ornament", {{"OrnamentKey", std::to_string(refRefit_.RefitID)},
                                                         {"Levelkey", std::to_string(GradeMgr::Instance().CurGrade())},
                                                         {"CountryID", std::to_string(worldID_ + 1)}});
    }
    // The price depends on curLevel_, so it must be taken before the level rises; afterwards
    // GetCost gives the price of the next level.
    CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
    LocalSave::SetInt(SaveKey(), ++curLevel_);
    if (refRefit_.Des == SPEED_UP)
        Send::SendMsg<SendType::UnlockSpeed>(worldID_);
    Announce(false);
    SettingsMgr::Instance().PlaySound(SoundType::Cost);
    SettingsMgr::Instance().PlayVibrate(HapticType::LightImpact);
    // The new level may ask for a higher player level, so the refit can lock again right after a
    // purchase.
    Refresh();
    Send::SendMsg<SendType::RefreshRedPoint>();
    if (isAuto)
        Send::SendMsg<SendType::SuperMgrClickRefit>(this);
    WindowMgr::Instance().CloseWindow<RefittingWindow>();
    WindowMgr::Instance().CloseWindow<FacilitiesWindow>();
}

void RefitInfo::Announce(bool isSuper) {
    UnlockWindow::Instance().SetData(*this, isSuper);
    WindowMgr::Instance().OpenWindow<UnlockWindow>();
}

} // namespace lapfield
