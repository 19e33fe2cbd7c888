/*
 * Runs the bottom panel of the HUD: side buttons that tutorial steps reveal, the repair button,
 * red points, countdown tips, the upgrade bar and the fly bonus. Init finds the scene objects and
 * builds the helpers on them, so it has to run before OnOpen, which refreshes from the managers
 * and then subscribes. After that, messages drive the panel: an opened step reveals its button,
 * and changes of gold, grade, world or orders refresh the red points. The three gated buttons
 * share one path, from RefreshBtn or OnCanShowTeach through GatedButton::ShowBtn to RefreshHands.
 * OnFrame polls only the readiness of a rewarded video.
 */
#include "economy/hud/BottomPanelProxy.h"

#include "economy/facilities/FacilitiesWindow.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/hud/UpgradeBar.h"
#include "engine/scene/Object.h"
#include "features/flying/FlyBonusProxy.h"
#include "features/orders/OrderMgr.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "features/saboteurs/SaboteurWindows.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "services/ads/Admanager.h"
#include "services/store/PurchWindow.h"
#include "world/stations/StationWindow.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr Slide::Track SIDE_TRACK{.hideX = 450.0f, .seconds = 0.65f};

/// The steps whose pages of the facilities window come after its button, and whose hand is the button's.
constexpr int FACILITY_HANDS[] = {TeachMgr::TEACH_REFIT, TeachMgr::TEACH_MANAGER, TeachMgr::TEACH_ULTRA};

} // namespace

void BottomPanelProxy::Init() {
    Object& panel = Owner();
    // Building a GatedButton hides its object and takes the current anchored x as its resting
    // place, so the buttons must still stand where the scene put them.
    facilities_.emplace(panel.Need("btnWait"), TeachMgr::TEACH_FABRIC, SIDE_TRACK);
    world_.emplace(panel.Need("btnWorld"), TeachMgr::TEACH_WORLD, SIDE_TRACK);
    order_.emplace(panel.Need("btnOrder"), TeachMgr::TEACH_ORDER, SIDE_TRACK, &JsonInfo::order_enable);
    repair_.emplace(panel.Need("btnRepair"), SIDE_TRACK);
    managerTip_.emplace(panel.Need("managerTip"));
    ultraTip_.emplace(panel.Need("ultraTip"));
    handRepair_ = &panel.Need("btnRepair/hand");
    imgWaitNew_ = &panel.Need("btnWait/imgNew");
    imgStationNew_ = &panel.Need("btnWorld/imgNew");
    imgOrderNew_ = &panel.Need("btnOrder/imgNew");
    bar_ = &panel.Need<UpgradeBar>("content");
    bar_->Init();
    flyBonusProxy_ = &panel.Need<FlyBonusProxy>("btnFlyBonus");
    flyBonusProxy_->Init();
    // The facilities button's hand leads to the pages that come after it, and waits until the page it opens has
    // something to take: the first hand opens the station's page, the refits' hand the page of refits.
    TeachMgr& tutorial = TeachMgr::Instance();
    // These three steps have no GatedButton here that would register their hands, so their
    // conditions are registered directly. The lambdas read the managers when they run, not now.
    tutorial.AddHand(TeachMgr::TEACH_REFIT, [] { return CanTakeRefit(); });
    tutorial.AddHand(TeachMgr::TEACH_MANAGER, [] {
        return JsonMgr::Instance().CurJsonInfo().super_manager_enable &&
               WaitingMgr::Instance().IsCanUpgrade(WorldMgr::Instance().WorldID());
    });
    tutorial.AddHand(TeachMgr::TEACH_ULTRA, [] { return JsonMgr::Instance().CurJsonInfo().ultra_enable; });
}

void BottomPanelProxy::OnOpen() {
    // This comes before RefreshReadPoint, which ends in RefreshHands: the hands are then set after
    // the buttons have been shown or hidden.
    RefreshBtn();
    bar_->OnOpen();
    RefreshReadPoint();
    flyBonusProxy_->OnOpen();

    OnClick("btnWait", [this] { OnBtnWaitClick(); });
    OnClick("btnWorld", [this] { OnBtnWorldClick(); });
    OnClick("btnOrder", [this] { OnBtnOrderClick(); });
    OnClick("btnPurch", [] { WindowMgr::Instance().OpenWindow<PurchWindow>(); });
    OnClick("btnRepair", [this] { OnBtnRepairClick(); });

    Listen<SendType::GoldChange>({this, &BottomPanelProxy::RefreshReadPoint});
    Listen<SendType::GradeChange>({this, &BottomPanelProxy::RefreshReadPoint});
    Listen<SendType::RefreshOrder>({this, &BottomPanelProxy::RefreshReadPoint});
    Listen<SendType::WorldChange>({this, &BottomPanelProxy::RefreshReadPoint});
    Listen<SendType::RefreshRedPoint>({this, &BottomPanelProxy::RefreshReadPoint});
    Listen<SendType::WaitingInfoChange>({this, &BottomPanelProxy::RefreshFacilityPoint});
    // New remote values can switch a feature on or off, so the buttons are placed again and a step
    // that was held back by its switch can now reveal its button.
    Listen<SendType::JsonFinish>({this, &BottomPanelProxy::RefreshBtn});
    Listen<SendType::CanShowTeach>({this, &BottomPanelProxy::OnCanShowTeach});
    Listen<SendType::TeachHandFollowed>({this, &BottomPanelProxy::RefreshHands});
    Listen<SendType::SetStationTip>({this, &BottomPanelProxy::OnSetStationTip});
    Listen<SendType::SaboteurDestorySuccess>({this, &BottomPanelProxy::OnSaboteurDestorySuccess});
    Listen<SendType::ClearSaboteur>({this, &BottomPanelProxy::OnClearSaboteur});
    Listen<SendType::SuperMgrClickWait>({this, &BottomPanelProxy::FlashFacilities});
    Listen<SendType::SuperMgrClickRefit>({this, &BottomPanelProxy::FlashFacilities});
    Listen<SendType::SuperMgrClickOrder>({this, &BottomPanelProxy::FlashOrder});
    // The receiver is the tip inside the optional, so Init must have built it, and it must not be
    // rebuilt while the HUD is open.
    Listen<SendType::SuperMgrTimeChange>({&*managerTip_, &CountdownTip::RefreshTipTime});
    Listen<SendType::UltraTimeChange>({&*ultraTip_, &CountdownTip::RefreshTipTime});
}

void BottomPanelProxy::OnClose() {
    flyBonusProxy_->OnClose();
    bar_->OnClose();
    // A pass may run out unheard while the HUD is closed. One that still runs brings its tip back by itself.
    managerTip_->Hide();
    ultraTip_->Hide();
    HudPart::OnClose();
}

// Refresh hides a button whose step is not marked done, even if the step can show already.
// IsOverdue then catches that case, and OnCanShowTeach marks the step and slides the button in,
// just as if its message had arrived now.
void BottomPanelProxy::RefreshBtn() {
    repair_->Set(SaboteurMgr::Instance().IsDestory());
    for (GatedButton* button : {&*facilities_, &*world_, &*order_}) {
        button->Refresh();
        if (button->IsOverdue())
            OnCanShowTeach(button->Step());
    }
}

void BottomPanelProxy::RefreshReadPoint() {
    RefreshFacilityPoint();
    imgStationNew_->SetActive(WorldMgr::Instance().IsCanUnlock());
    imgOrderNew_->SetActive(OrderMgr::Instance().IsNewOrder());
}

bool BottomPanelProxy::CanTakeRefit() {
    const int worldID = WorldMgr::Instance().WorldID();
    return FacilityMgr::Instance().HasRefitToTake(worldID);
}

void BottomPanelProxy::RefreshFacilityPoint() {
    // Remembered for OnFrame, which compares against it and stays quiet until the readiness
    // changes again.
    videoReady_ = Admanager::Instance().IsRewardADReady();
    const bool isLit = CanTakeRefit() || WaitingMgr::Instance().IsCanUpgrade(WorldMgr::Instance().WorldID());
    imgWaitNew_->SetActive(isLit);
    // The facilities button's hand waits for something to take, too.
    RefreshHands();
}

// The null check skips frames before Init has found the red point. When the readiness flips from
// false to true, one refresh stores true, and the next frame finds no difference.
void BottomPanelProxy::OnFrame() {
    // A video loads, or is watched, without a message of its own.
    if (imgWaitNew_ && Admanager::Instance().IsRewardADReady() != videoReady_)
        RefreshFacilityPoint();
}

bool BottomPanelProxy::HasNewFacility() {
    TeachMgr& tutorial = TeachMgr::Instance();
    return std::ranges::any_of(FACILITY_HANDS,
                               [&](int step) { return tutorial.MayShowHand(tutorial.GetTeachInfo(step)); });
}

// The step is offered to each button, and ShowBtn ignores one that is not its own. The hands are
// refreshed even if no button matched, because the step may be one of FACILITY_HANDS, which has a
// hand but no button of its own.
void BottomPanelProxy::OnCanShowTeach(TeachInfo* step) {
    for (GatedButton* button : {&*facilities_, &*world_, &*order_})
        button->ShowBtn(step);
    RefreshHands();
}

// The facilities button does not use RefreshHand, which would ask about its own step only: its
// hand stands for the steps in FACILITY_HANDS.
void BottomPanelProxy::RefreshHands() {
    facilities_->ShowHand(HasNewFacility());
    world_->RefreshHand();
    order_->RefreshHand();
}

// Sets the hand without asking MayShowHand, so the next RefreshHands decides anew and may undo it.
void BottomPanelProxy::OnSetStationTip(bool show) {
    world_->ShowHand(show);
}

void BottomPanelProxy::OnSaboteurDestorySuccess() {
    // In always starts from beyond the screen, so without this check a repeated message would make
    // a visible button jump back and slide in again. The hand waits for the end of the slide and
    // reads the flag only then.
    if (!repair_->IsIn())
        repair_->In().OnComplete([this] { handRepair_->SetActive(SaboteurMgr::Instance().IsTipRepair()); });
}

void BottomPanelProxy::OnClearSaboteur() {
    repair_->Out();
}

void BottomPanelProxy::FlashFacilities() {
    Send::SendMsg<SendType::CreateAutoClickEffect>(&facilities_->Target());
}

void BottomPanelProxy::FlashOrder() {
    Send::SendMsg<SendType::CreateAutoClickEffect>(&order_->Target());
}

void BottomPanelProxy::OnBtnWorldClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    world_->FollowHand();
    Send::SendMsg<SendType::ClickStation>();
    WindowMgr::Instance().OpenWindow<StationWindow>();
}

void BottomPanelProxy::OnBtnWaitClick() {
    facilities_->ShowHand(false);
    for (const int index : FACILITY_HANDS) {
        // Only the hands due at the player's present level are followed. A step meant for a later
        // level keeps its hand for when the player gets there.
        if (TeachInfo* step = TeachMgr::Instance().GetTeachInfo(index); step->IsEqualLevel() && step->CanShow())
            step->FollowHand();
    }
    WindowMgr::Instance().OpenWindow<FacilitiesWindow>();
}

void BottomPanelProxy::OnBtnOrderClick() {
    order_->FollowHand();
    Send::SendMsg<SendType::BtnOrderClick>();
}

void BottomPanelProxy::OnBtnRepairClick() {
    // OnSaboteurDestorySuccess reads this flag when the button has slid in, so clearing it keeps
    // the hand away next time too, unless the flag is set again.
    SaboteurMgr::Instance().SetIsTipRepair(false);
    handRepair_->SetActive(false);
    WindowMgr::Instance().OpenWindow<RepairSaboteurWindow>();
}

} // namespace lapfield
