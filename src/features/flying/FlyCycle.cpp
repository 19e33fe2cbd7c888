/*
 * Times the flying badges, sets their gold and pays it out. Update counts down to a badge and
 * announces it; the badge's own messages then report a tap or its departure, and ResetFlyTime
 * starts the next wait. A tapped reward is first recorded in owedNum_ and shown in a notice, and
 * the gold is added on CollectFlyBonus. AutoRunData skips the notice and pays directly.
 */
#include "features/flying/FlyCycle.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/hud/MainWindow.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/bonuses/BonusMgr.h"
#include "features/flying/FlyConfirmWindow.h"
#include "features/flying/FlyWindow.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "services/ads/Admanager.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* FLY_OWED = "FLY_OWED";
constexpr float AUTO_CLICK_FREE_TIME = 4.0f;
constexpr float SHARE_OF_A_MINUTE = 0.02f;
constexpr double MIN_FLY_NUM = 500.0;
constexpr double MIN_FREE_FLY_NUM = 200.0;

// Returns the larger of the two, so the first argument acts as a floor.
BigNumber AtLeast(const BigNumber& least, const BigNumber& amount) {
    return least.IsBiggerThan(amount) ? least : amount;
}

bool IsFlyFree() {
    // The first badge is free whatever the remote settings say; later ones need the remote switch
    // and a lucky roll.
    if (!BonusMgr::HasFree(BonusMgr::FREE_FLY_KEY))
        return true;
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    return remote.free_fly_enbale && Random::Value() <= remote.free_fly_probability;
}

void UseUpFirstBadge() {
    if (!BonusMgr::HasFree(BonusMgr::FREE_FLY_KEY))
        BonusMgr::SetHasFree(BonusMgr::FREE_FLY_KEY, true);
}

/// A new badge would replace the amount that an open confirm window promises.
bool CanSendBadge() {
    const WindowMgr& windows = WindowMgr::Instance();
    // A free badge waits for a ready ad as well.
    return Admanager::Instance().IsRewardADReady() && windows.IsOpen<MainWindow>() &&
           !windows.IsOpen<FlyConfirmWindow>();
}

void Pay(const BigNumber& amount) {
    ParticleMgr::Instance().CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
    CurrencyMgr::Instance().AddGold(amount, GoldType::Gold);
}

void ShowNotice(const BigNumber& amount) {
    FlyWindow::Instance().SetData(amount);
    WindowMgr::Instance().OpenWindow<FlyWindow>();
}

} // namespace

void FlyCycle::Init() {
    teachFly_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FLY_BONUS);
    owedNum_ = BigNumber(FLY_OWED, 0.0);
    ResetFlyTime();
    Send::RegisterMsg<SendType::FreeFlyClick>({this, &FlyCycle::OnFreeFlyClick});
    Send::RegisterMsg<SendType::FlyBonusClick>({this, &FlyCycle::OnFlyBonusClick});
    Send::RegisterMsg<SendType::ResetFlyBonus>({this, &FlyCycle::ResetFlyTime});
    Send::RegisterMsg<SendType::CollectFlyBonus>({this, &FlyCycle::OnCollectFlyBonus});
}

void FlyCycle::StartBattle() {
    // An amount still owed from before gets its notice again.
    if (owedNum_.Number() > 0.0)
        ShowNotice(owedNum_);
}

void FlyCycle::Update() {
    if (isBadgeOut_) {
        // Only a free badge gathers this time, so AutoRunData never takes one that costs an ad.
        if (isFlyFree_)
            flyFreeTime_ += Time::DELTA;
        return;
    }
    curFlyBonusTime_ -= Time::DELTA;
    if (!teachFly_->TryPass() || curFlyBonusTime_ > 0.0f || !CanSendBadge())
        return;
    isBadgeOut_ = true;
    // Decided before the message goes out, because GetShowFlyNum reads it to work out the amount.
    isFlyFree_ = IsFlyFree();
    Send::SendMsg<SendType::ShowFlyBonus>(isFlyFree_);
}

void FlyCycle::AutoRunData() {
    if (flyFreeTime_ < AUTO_CLICK_FREE_TIME)
        return;
    // Also clears flyFreeTime_, so that the next call cannot pay again; flyNum_ is left alone and
    // still holds the amount.
    ResetFlyTime(); // The badge cannot answer while the HUD is closed.
    Pay(flyNum_);
    UseUpFirstBadge();
    Send::SendMsg<SendType::SuperMgrClickFly>();
}

BigNumber FlyCycle::GetFlyNum() {
    // Two percent of a minute's earnings: 100,000 gives 2,000, while 10,000 gives 200 and is
    // raised to 500.
    return AtLeast(MIN_FLY_NUM, WorldMgr::Instance().GetTotatlMinEarn() * SHARE_OF_A_MINUTE);
}

const BigNumber& FlyCycle::GetShowFlyNum() {
    // Each call works out and stores the amount anew; the click handlers pay this stored value.
    flyNum_ = GetFlyNum();
    if (isFlyFree_) {
        const float multiplier = std::max(0.0f, JsonMgr::Instance().CurJsonInfo().free_fly_multiplier);
        // With a multiplier of 0.2, 2,000 becomes 400, while 500 becomes 100 and is raised to 200.
        flyNum_ = AtLeast(MIN_FREE_FLY_NUM, flyNum_ * multiplier);
    }
    return flyNum_;
}

void FlyCycle::ResetFlyTime() {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    curFlyBonusTime_ = Random::Range(remote.free_fly_min_frequency, remote.free_fly_max_frequency);
    flyFreeTime_ = 0.0f;
    isBadgeOut_ = false;
}

void FlyCycle::RewardFlyBonus(const BigNumber& amount) {
    // Recorded as owed before the notice shows; no gold is added yet.
    owedNum_ = amount;
    ShowNotice(amount);
}

void FlyCycle::OnFreeFlyClick() {
    UseUpFirstBadge();
    RewardFlyBonus(flyNum_);
}

void FlyCycle::OnFlyBonusClick(bool isFree) {
    // The ad's callback keeps its own copy of the amount, since a new badge may change flyNum_
    // before the ad ends.
    if (isFree)
        RewardFlyBonus(flyNum_);
    else if (Admanager::Instance().IsRewardADReady())
        Admanager::Instance().ShowReward(BonusType::FlyBonus, [this, promised = flyNum_] { RewardFlyBonus(promised); });
}

void FlyCycle::OnCollectFlyBonus(const BigNumber& amount) {
    // Paid before the debt is cleared, which also keeps the amount intact should the reference be
    // to owedNum_ itself.
    Pay(amount);
    owedNum_.ResetBigNum(0.0);
}

} // namespace lapfield
