/*
 * Steps the timed bonuses and the offers, and turns messages into rewards. A boost goes round in a
 * circle: its offer is posted when an ad is ready, ShowBoostAD starts the ad, and the reward
 * callback adds time and raises the count. When the time runs out, BoostOver clears the count and
 * permits the next offer. Init must come before Update, which uses the tutorial entry fetched
 * there.
 */
#include "features/bonuses/BonusMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "features/bonuses/RewardTipWindow.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/storage/LocalSave.h"
#include "services/ads/Admanager.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr std::string_view BOOST_REWARD_COUNT = "BOOST_REWARD_COUNT";

} // namespace

void BonusMgr::Init() {
    boostCount_ = LocalSave::GetIntIn(BOOST_REWARD_COUNT, 0, 0, MAX_BOOST_COUNT - 1);
    teachBoost_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOOST);
    offers_.Init();
    fly_.Init();
    for (BonusInfo* info : bonusInfoList_)
        info->Load();

    Send::RegisterMsg<SendType::BoostOver>({this, &BonusMgr::OnBoostOver});
    Send::RegisterMsg<SendType::RewardBonus>({this, &BonusMgr::RewardBonus});
    Send::RegisterMsg<SendType::ShowBoostAD>({this, &BonusMgr::OnShowBoostAD});
    Send::RegisterMsg<SendType::CheckADReady>({this, &BonusMgr::OnCheckADReady});
}

void BonusMgr::StartBattle() {
    for (BonusInfo* info : bonusInfoList_)
        info->StartBattle();
    fly_.StartBattle();
}

void BonusMgr::Update() {
    // The timers go first, so the offers below see the times of this step.
    for (BonusInfo* info : bonusInfoList_)
        info->Update();
    offers_.UpdateWaiting();
    UpdateBoostOffer();
    fly_.Update();
    offers_.UpdateOnScreen();
}

void BonusMgr::SetBoostCount(int count) {
    boostCount_ = count;
    // The sixth boost in a row pays 100 diamonds and puts the count back to 0 before it is posted
    // and saved, so 6 is never stored.
    if (boostCount_ >= MAX_BOOST_COUNT) {
        boostCount_ = 0;
        CurrencyMgr::Instance().AddGold(BOOST_SUPER_COUNT, GoldType::Diamond);
        ParticleMgr::Instance().CreateParticle(ParticleType::CollectSuper, ParticleMgr::SCREEN_CENTRE);
    }
    Send::SendMsg<SendType::BoostCountChange>();
    LocalSave::SetInt(BOOST_REWARD_COUNT, boostCount_);
}

bool BonusMgr::HasFree(std::string_view key) {
    return LocalSave::GetBool(key);
}

void BonusMgr::SetHasFree(std::string_view key, bool value) {
    LocalSave::SetBool(key, value);
    Send::SendMsg<SendType::FreeStateChange>(std::string(key));
}

void BonusMgr::ReportMissingInfo() {
    Log::Error("BonusInfo is null!");
}

void BonusMgr::UpdateBoostOffer() {
    if (isShowPermanentReward_ || !teachBoost_->TryPass())
        return;
    // While a boost runs, an offer that was withdrawn comes back only at a count of 1. Otherwise
    // it waits until the boost is over.
    if ((boostCount_ == 1 || !boost_.IsBonusUp()) && Admanager::Instance().IsRewardADReady()) {
        Send::SendMsg<SendType::ShowBoost>();
        // Keeps the offer from being posted again in every step.
        isShowPermanentReward_ = true;
    }
}

void BonusMgr::BoostReward() {
    boost_.Reward();
    WindowMgr::Instance().OpenWindow<RewardTipWindow>();
    RewardTipWindow::Instance().SetData("icon_moregold", "Boost Up!", 1.0f);
}

void BonusMgr::OnBoostOver() {
    SetBoostCount(0);
    isShowPermanentReward_ = false;
}

void BonusMgr::RewardBonus(BonusType type) {
    // A type without a timer matches no entry and is ignored.
    for (BonusInfo* info : bonusInfoList_) {
        if (info->GetBonusType() == type)
            info->Reward();
    }
}

void BonusMgr::OnShowBoostAD() {
    Admanager::Instance().ShowReward(BonusType::Boost, [this] { BoostReward(); });
}

// Only withdraws the offer. Once an ad is ready again, UpdateBoostOffer posts it anew, as the flag
// is cleared here.
void BonusMgr::OnCheckADReady() {
    if (Admanager::Instance().IsRewardADReady())
        return;
    isShowPermanentReward_ = false;
    Send::SendMsg<SendType::HideBoost>();
}

} // namespace lapfield
