/*
 * Works out what a lap in one world is worth, and pays it. The base is 45 times 1000 to the power
 * of the world's id times the price; GetEarn multiplies in the global bonuses, and AddEarn the
 * car's own factor. No amount is stored, so the price and the bonuses are read again at each call.
 */
#include "world/earnings/EarnInfo.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/core/Send.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"
#include "world/cars/CarInfo.h"
#include "world/earnings/EarnMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr double BASE_EARN = 45.0;
constexpr double STATION_COST_MUL = 1000.0;
constexpr Vec3 ABOVE_CAR{0.0f, 8.0f, 0.0f};

// Changes no balance, for AddEarn has already paid when it runs.
void ShowLap(const CarInfo& car, const BigNumber& amount) {
    SettingsMgr::Instance().PlayVibrate(HapticType::LightImpact);
    const BonusMgr& bonuses = BonusMgr::Instance();
    const Vec3 point = car.Position() + ABOVE_CAR;
    if (bonuses.IsGlobalUp(BonusType::DoubleExp))
        Send::SendMsg<SendType::CreateExpEffect>(point);
    const bool isDoubleGold = bonuses.IsGlobalUp(BonusType::DoubleGold);
    ParticleMgr::Instance().CreateParticle(isDoubleGold ? ParticleType::moreCoin : ParticleType::coin, point);
    EarnMgr::Instance().ShowLapEarn(amount);
}

} // namespace

BigNumber EarnInfo::GetEarn() const {
    const BonusMgr& bonuses = BonusMgr::Instance();
    const float bonus = bonuses.GetGlobalValue(BonusType::DoubleGold) * bonuses.GetGlobalValue(BonusType::Boost);
    // At price 2 with both bonus values at 1, world 0 gives 90 and world 1 gives 90,000. A
    // DoubleGold value of 2 makes that 180,000, while GetBaseEarn stays at 90,000.
    return BigNumber(BASE_EARN).Times(ToolMgr::Pow(STATION_COST_MUL, stationID_)).Times(Price() * bonus);
}

BigNumber EarnInfo::GetBaseEarn() const {
    return ToolMgr::Pow(STATION_COST_MUL, stationID_) * (Price() * BASE_EARN);
}

void EarnInfo::AddEarn(const CarInfo& car) const {
    // The skin factor belongs to a single car, so it is applied here and GetEarn does not include
    // it.
    const BigNumber amount = GetEarn().Times(car.GetNewSkinMul());
    CurrencyMgr::Instance().AddGold(amount, GoldType::Gold);
    Send::SendMsg<SendType::AddExp>(amount);
    if (stationID_ == WorldMgr::Instance().WorldID())
        ShowLap(car, amount);
}

float EarnInfo::Price() const {
    // priceData must be set for this world before any amount is asked for.
    return BottomDataMgr::Instance().GetDatas(stationID_).priceData->GetAttribute();
}

} // namespace lapfield
