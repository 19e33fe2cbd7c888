/*
 * Shows station figures and hints on objects found once in OnCreated, which must run before any
 * other method here. Refresh brings both counts and the upgrade tip up to date, and the separate
 * count methods serve narrower messages. Fireworks and balloon clicks have their own messages and
 * are not touched by Refresh.
 */
#include "world/scene/SceneItemView.h"

#include "economy/refits/RefitViews.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/core/Send.h"
#include "world/cars/CarMgr.h"
#include "world/passengers/HumanMgr.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr Vec3 TIP_POSITION{96.0f, 12.7f, 17.5f};
constexpr Vec3 TIP_SCALE{30.0f};

} // namespace

void SceneItemView::OnUpdate() {
    clickGold_->OnUpdate(RefitViews::Instance().GetBallonTrans());
}

void SceneItemView::Refresh() {
    RefreshCarCount();
    RefreshHumanCount();
    RefreshStationTip();
}

void SceneItemView::RefreshCarCount() {
    const CarMgr& cars = CarMgr::Instance();
    // The comparison looks at the maximum count alone, as that is what shownCars_ remembers.
    const float count = cars.GetMaxCarCount(WorldMgr::Instance().WorldID());
    // The exchange stores the new number and hands back the old one. shownCars_ starts empty,
    // which equals no number, so the first call always writes the text.
    if (std::exchange(shownCars_, count) != count)
        txtCar_->SetText(cars.GetCurCarCountDes());
}

void SceneItemView::RefreshHumanCount() {
    const HumanMgr& humans = HumanMgr::Instance();
    const int worldID = WorldMgr::Instance().WorldID();
    // Both numbers are compared as a pair, so a change of either rewrites the text.
    const std::pair counts(humans.GetWaitHuamnCount(worldID), humans.GetMaxHumanCount(worldID));
    if (std::exchange(shownHumans_, counts) != counts)
        txtHuman_->SetText(humans.GetCurHumanCountDes());
}

void SceneItemView::OnCreated() {
    stationTip_ = &Owner().Need("StationTip");
    stationTip_->SetLocalPosition(TIP_POSITION);
    stationTip_->SetLocalScale(TIP_SCALE);
    txtCar_ = &Owner().Need<Text>("txtCar");
    txtHuman_ = &Owner().Need<Text>("txtHuman");
    fireGO_ = &Owner().Need("FireWork");
    fireGO_->SetActive(false);
    // Built before the subscriptions below, because the click handler and OnUpdate use it without
    // a check.
    clickGold_.emplace(Owner().Need("ClickGold"));
    Refresh();
    Send::RegisterMsg<SendType::CanShowTeach>({this, &SceneItemView::RefreshStationTip});
    Send::RegisterMsg<SendType::BonusTimeChange>({this, &SceneItemView::OnBonusTimeChange});
    Send::RegisterMsg<SendType::ClickStationGold>({this, &SceneItemView::OnClickStationGold});
}

// The tip needs both conditions: an affordable upgrade stays unannounced until the tutorial has
// reached the waiting area.
void SceneItemView::RefreshStationTip() {
    const WaitingMgr& waiting = WaitingMgr::Instance();
    stationTip_->SetActive(waiting.IsTaught() && waiting.CanUpgrade());
}

// Other bonus types leave the fireworks as they are.
void SceneItemView::OnBonusTimeChange(BonusInfo* bonus) {
    if (bonus->GetBonusType() == BonusType::DoubleExp)
        fireGO_->SetActive(bonus->IsBonusUp());
}

void SceneItemView::OnClickStationGold() {
    clickGold_->Click(BonusMgr::Instance().GetFlyNum());
}

} // namespace lapfield
