/*
 * Prices, sells and stores the levels of one upgrade in one world. TryUpgrade checks world,
 * maximum and gold, may put up an offer instead, and otherwise calls Unlock, which pays, raises
 * the level, counts it towards the next offer and sends BottomDataChange. The reward clears that
 * count and adds levels without payment. Both numbers are stored as they change, under keys that
 * contain the world ID.
 */
#include "economy/upgrades/BottomDataInfo.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Random.h"
#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr float COST_MUL = 3.0f;
constexpr double STATION_COST_MUL = 1000.0;
constexpr int SHOW_SUPER_LEVEL = 5;
constexpr int SUPER_REWARD_LEVELS = 3;

/// A negative level would make the upgrade free, and a huge one would overflow what is counted from it.
int LoadLevel(const std::string& key) {
    constexpr int LIMIT = 1000;
    return LocalSave::GetIntIn(key, 0, 0, LIMIT);
}

} // namespace

// The keys are built from kind_ and worldID_, so those two must stay declared ahead of the levels:
// members are initialised in declaration order.
BottomDataInfo::BottomDataInfo(int worldID, InitData kind)
    : kind_(std::move(kind)), worldID_(worldID), dataLevel_(LoadLevel(SaveKey())),
      superLevel_(LoadLevel(SuperLevelKey())) {}

BigNumber BottomDataInfo::GetCost() const {
    // Offset 1 prices the level about to be bought, so the first one has a factor of 1 and not 0,
    // which would make it free.
    return CubicCost(1);
}

std::string BottomDataInfo::GetCostDes() const {
    return IsMax() ? RefLanguage::GetValue("Max") : "$" + GetCost().ToRoundString();
}

std::string BottomDataInfo::GetIntroduceDes() const {
    return RefLanguage::GetValue(kind_.strIntroduce);
}

bool BottomDataInfo::CanUpgrade() const {
    return !IsMax() && CurrencyMgr::Instance().CurrentGold() >= GetCost();
}

bool BottomDataInfo::TryUpgrade(bool isAuto) {
    if (worldID_ != WorldMgr::Instance().WorldID() || !CanUpgrade())
        return false;
    // A press that brings up the offer pays nothing and buys nothing. Automatic purchases skip the
    // offer, yet Unlock still counts them towards it.
    if (!isAuto && OffersSuperUpgrade()) {
        Send::SendMsg<SendType::ShowSuperUpgrade>(kind_.dataType);
        return false;
    }
    Unlock(isAuto);
    return true;
}

void BottomDataInfo::Unlock(bool isAuto) {
    BuyLevel();
    SetSuperLevel(superLevel_ + 1);
    Send::SendMsg<SendType::BottomDataChange>(worldID_, kind_.dataType);
    if (isAuto)
        Send::SendMsg<SendType::SuperMgrClickData>(this);
}

void BottomDataInfo::RewardSuperUpgrade() {
    SetSuperLevel(0);
    RaiseLevel(SUPER_REWARD_LEVELS);
    Send::SendMsg<SendType::BottomDataChange>(worldID_, kind_.dataType);
}

bool BottomDataInfo::CanShowSuperUpgrade() const {
    return superLevel_ >= SHOW_SUPER_LEVEL;
}

BigNumber BottomDataInfo::CubicCost(int levelOffset) const {
    const float levelTerm = std::pow(static_cast<float>(dataLevel_ + levelOffset), COST_MUL);
    const float worldMul = WorldMgr::Instance().GetWorldCostMul(worldID_);
    // At level 1 with offset 1 the level term is 2 cubed, 8. World 0 multiplies that by 1 and
    // world 1 by 1000, before worldMul.
    return BigNumber(kind_.defaultCost) * (ToolMgr::Pow(STATION_COST_MUL, worldID_) * levelTerm * worldMul);
}

void BottomDataInfo::BuyLevel() {
    // Paid before the level rises, since GetCost depends on the current level and would otherwise
    // charge for the one after.
    CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
    SettingsMgr::Instance().PlaySound(SoundType::Cost);
    SettingsMgr::Instance().PlayVibrate(HapticType::LightImpact);
    RaiseLevel(1);
}

bool BottomDataInfo::OffersSuperUpgrade() const {
    // The chance is drawn last, so once the offer is due about half of the presses bring it up.
    return JsonMgr::Instance().CurJsonInfo().super_upgrade_enable && CanShowSuperUpgrade() && Random::Value() > 0.5f;
}

std::string BottomDataInfo::SaveKey() const {
    return kind_.saveKey + std::to_string(worldID_);
}

std::string BottomDataInfo::SuperLevelKey() const {
    return fmt::format("{}_SUPER_UPGRADE_LEVEL_{}", kind_.saveKey, worldID_);
}

void BottomDataInfo::RaiseLevel(int levels) {
    // Level 9 of 10 raised by 3 stops at 10.
    dataLevel_ = std::min(dataLevel_ + levels, kind_.maxLevel);
    LocalSave::SetInt(SaveKey(), dataLevel_);
}

void BottomDataInfo::SetSuperLevel(int superLevel) {
    superLevel_ = superLevel;
    LocalSave::SetInt(SuperLevelKey(), superLevel_);
}

} // namespace lapfield
