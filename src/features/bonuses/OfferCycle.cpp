/*
 * Alternates between a random wait and an offer on screen, with isDisplay_ telling the two update
 * methods whose turn it is. UpdateWaiting raises an offer once its conditions hold, and
 * UpdateOnScreen counts it down. Running out and the HideBtnBonus message both lead back to
 * StartWaiting.
 */
#include "features/bonuses/OfferCycle.h"

#include "economy/hud/MainWindow.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/bonuses/BonusMgr.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/storage/LocalSave.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr std::string_view BONUS_INDEX = "Bonus_Index";
constexpr int DEFAULT_BONUS_INDEX = 1;
constexpr float BONUS_DISPLAY_TIME = 15.0f;
constexpr float MIN_TIME = 55.0f;
constexpr float MAX_TIME = 65.0f;

} // namespace

void OfferCycle::Init() {
    const int stored = LocalSave::GetInt(BONUS_INDEX, DEFAULT_BONUS_INDEX);
    // A stored value outside 0 to 2 would index past the array. The default is 1 because the free
    // offer has already shown entry 0.
    bonusIndex_ = stored >= 0 && stored < BONUS_COUNT ? stored : DEFAULT_BONUS_INDEX;
    teachBonus_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BONUS);
    StartWaiting();
    Send::RegisterMsg<SendType::HideBtnBonus>({this, &OfferCycle::StartWaiting});
}

void OfferCycle::UpdateWaiting() {
    if (isDisplay_)
        return;
    // Runs on below zero while a condition is unmet, so an overdue offer appears as soon as all of
    // them hold.
    curShowTime_ -= Time::DELTA;
    if (!teachBonus_->TryPass() || curShowTime_ > 0.0f)
        return;
    if (!Admanager::Instance().IsRewardADReady() || !WindowMgr::Instance().IsOpen<MainWindow>())
        return;
    isDisplay_ = true;
    curWaitTime_ = BONUS_DISPLAY_TIME;
    Send::SendMsg<SendType::ShowBonusView>(GetShowBonusInfo());
}

void OfferCycle::UpdateOnScreen() {
    // The first offer has no countdown until it is taken.
    if (!isDisplay_ || !BonusMgr::HasFree(BonusMgr::FREE_BONUS_KEY))
        return;
    curWaitTime_ -= Time::DELTA;
    Send::SendMsg<SendType::RefreshBonusProgress>(curWaitTime_ / BONUS_DISPLAY_TIME);
    if (curWaitTime_ > 0.0f)
        return;
    Send::SendMsg<SendType::HideBonusView>();
    StartWaiting();
}

BonusInfo* OfferCycle::GetShowBonusInfo() {
    if (!BonusMgr::HasFree(BonusMgr::FREE_BONUS_KEY))
        return bonuses_.front();
    BonusInfo* offered = bonuses_[bonusIndex_];
    // The next turn is saved at once, so a restart does not repeat it; after 2 comes 0.
    bonusIndex_ = (bonusIndex_ + 1) % BONUS_COUNT;
    LocalSave::SetInt(BONUS_INDEX, bonusIndex_);
    return offered;
}

void OfferCycle::StartWaiting() {
    isDisplay_ = false;
    curShowTime_ = Random::Range(MIN_TIME, MAX_TIME);
}

} // namespace lapfield
