/*
 * Enters the game's component classes in the engine's ComponentRegistry, so that scene and window
 * templates can name them. The single public function passes one registry through six helpers,
 * grouped by the area of the program the classes belong to. Within a helper the entries stand in
 * alphabetical order by class name, ignoring case. A new component that a template names needs its
 * header included above and an Add line in its group. Components that code attaches by type, as
 * Launch does with SoundMgr and SaveNotice, have no entry here.
 */
#include "app/GameComponents.h"

#include "app/Launch.h"
#include "app/LoadScene.h"
#include "app/StateWindows.h"
#include "economy/debug/CheatWindow.h"
#include "economy/debug/LogWindow.h"
#include "economy/facilities/FacilitiesWindow.h"
#include "economy/facilities/PageWindows.h"
#include "economy/facilities/TimedPurchasePage.h"
#include "economy/hud/BottomPanelProxy.h"
#include "economy/hud/MainWindow.h"
#include "economy/hud/TopPanelProxy.h"
#include "economy/hud/UpgradeBar.h"
#include "economy/level/CollectWindow.h"
#include "economy/refits/Refit.h"
#include "economy/refits/RefitProxy.h"
#include "economy/refits/RefitUpgradeWindow.h"
#include "economy/refits/UnlockWindow.h"
#include "economy/settings/SettingWindow.h"
#include "economy/settings/SwitchProxy.h"
#include "economy/upgrades/SuperUpgradeWindow.h"
#include "engine/templates/ComponentRegistry.h"
#include "features/bonuses/BonusPanelProxy.h"
#include "features/bonuses/BonusWindow.h"
#include "features/bonuses/BoostPanelProxy.h"
#include "features/bonuses/RewardTipWindow.h"
#include "features/flying/FlyBonusProxy.h"
#include "features/flying/FlyConfirmWindow.h"
#include "features/flying/FlyWindow.h"
#include "features/orders/OrderGetRewardWindow.h"
#include "features/orders/OrderOutTimeWindow.h"
#include "features/orders/OrderProxy.h"
#include "features/orders/OrderSelectWindow.h"
#include "features/orders/OrderWindow.h"
#include "features/saboteurs/SaboteurWindows.h"
#include "features/sign_in/SignProxy.h"
#include "features/sign_in/SignTipWindow.h"
#include "features/skins/NewSkinProxy.h"
#include "features/skins/SkinNotices.h"
#include "features/skins/SkinViews.h"
#include "features/skins/SkinWindow.h"
#include "features/tutorial/ClickTeach.h"
#include "features/tutorial/MaskProxy.h"
#include "features/wheel/SpinTipWindow.h"
#include "features/wheel/SpinWindow.h"
#include "framework/core/CoDelegator.h"
#include "framework/language/LangProxy.h"
#include "framework/numbers/BigNumAnimText.h"
#include "framework/pool/CreateEffect.h"
#include "framework/pool/ParMoveProxy.h"
#include "framework/ui/ButtonScale.h"
#include "framework/ui/ScrollCue.h"
#include "framework/windows/HideWhenCovered.h"
#include "framework/windows/OpenWinAnim.h"
#include "framework/windows/UIRootTwoD.h"
#include "framework/windows/WindowInfo.h"
#include "services/ads/AdButton.h"
#include "services/host/ButtonCtrl.h"
#include "services/host/MorvixManager.h"
#include "services/host/RateWindow.h"
#include "services/store/PurchWindow.h"
#include "services/store/RestoreTipWindow.h"
#include "world/cars/CarTrail.h"
#include "world/cars/SpawnMeshProxy.h"
#include "world/cars/TestCarMove.h"
#include "world/earnings/EarnProxy.h"
#include "world/parking/ParkPosProxy.h"
#include "world/paths/PathItemView.h"
#include "world/paths/Spliner.h"
#include "world/roads/Road.h"
#include "world/roads/RoadChangeColor.h"
#include "world/scene/AdaptUI.h"
#include "world/scene/CameraAdapt.h"
#include "world/scene/RotateProxy.h"
#include "world/scene/ScaleProxy.h"
#include "world/scene/ShadowProxy.h"
#include "world/stations/StationWindow.h"
#include "world/stations/WaitProxy.h"
#include "world/stations/WorldTipWindow.h"

namespace lapfield {
namespace {

// The general building blocks that the other groups' templates can draw on. UIRootTwoD is also
// reached from code through Instance(): SaveNotice looks up its canvas there once the main state
// is entered.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<BigNumAnimText>();
    registry.Add<ButtonScale>();
    registry.Add<CoDelegator>();
    registry.Add<CreateEffect>();
    registry.Add<HideWhenCovered>();
    registry.Add<LangProxy>();
    registry.Add<OpenWinAnim>();
    registry.Add<ParMoveProxy>();
    registry.Add<ScrollCue>();
    registry.Add<UIRootTwoD>();
    registry.Add<WindowInfo>();
}

// These carry the start of the game. LoadScene replaces the boot scene with the main one, and
// Launch loads the tables and sets the managers up. The three windows are those that GameStateMgr
// opens for Loading, Battle and GameOver; the window of the Main state, MainWindow, is registered
// with the economy group.
void RegisterAppComponents(ComponentRegistry& registry) {
    registry.Add<BattleWindow>();
    registry.Add<GameOverWindow>();
    registry.Add<Launch>();
    registry.Add<LoadingWindow>();
    registry.Add<LoadScene>();
}

// Entries go by class, not by header: ParkPosSortProxy, XRotateProxy and ZRotateProxy are listed
// although no include above bears their names. A variant of a component needs its own line, since
// Add takes one exact type.
void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<AdaptUI>();
    registry.Add<CameraAdapt>();
    registry.Add<CarTrail>();
    registry.Add<EarnProxy>();
    registry.Add<ParkPosProxy>();
    registry.Add<ParkPosSortProxy>();
    registry.Add<PathItemView>();
    registry.Add<Road>();
    registry.Add<RoadChangeColor>();
    registry.Add<RotateProxy>();
    registry.Add<ScaleProxy>();
    registry.Add<ShadowProxy>();
    registry.Add<SpawnMeshProxy>();
    // Spliner lives in a nested namespace, so it has to be qualified here. It is sorted by its
    // class name alone.
    registry.Add<Splining::Spliner>();
    registry.Add<StationWindow>();
    registry.Add<TestCarMove>();
    registry.Add<WaitProxy>();
    registry.Add<WorldTipWindow>();
    registry.Add<XRotateProxy>();
    registry.Add<ZRotateProxy>();
}

// Holds the HUD, the facility, refit and settings windows, and the debugging aids. CheatButton and
// CheatWindow are separate entries because they work apart: the button reads a command from its
// template and runs it without needing an open CheatWindow.
void RegisterEconomyComponents(ComponentRegistry& registry) {
    registry.Add<BottomPanelProxy>();
    registry.Add<CheatButton>();
    registry.Add<CheatWindow>();
    registry.Add<CollectWindow>();
    registry.Add<FacilitiesWindow>();
    registry.Add<LogWindow>();
    // GameStateMgr opens this window on entering the Main state, so it belongs to the normal start
    // of the game.
    registry.Add<MainWindow>();
    registry.Add<ManagerProxy>();
    registry.Add<Refit>();
    registry.Add<RefitProxy>();
    registry.Add<RefittingWindow>();
    registry.Add<RefitUpgradeWindow>();
    registry.Add<SettingWindow>();
    registry.Add<SoundProxy>();
    registry.Add<SuperUpgradeWindow>();
    registry.Add<TopPanelProxy>();
    registry.Add<UltraProxy>();
    registry.Add<UnlockWindow>();
    registry.Add<UpgradeBar>();
    registry.Add<VibrateProxy>();
    registry.Add<WaitingWindow>();
}

// Covers bonuses, flying, orders, saboteurs, sign-in, skins, tutorial and wheel. The managers
// behind these features are not components of this list; Launch sets them up and steps them.
void RegisterFeatureComponents(ComponentRegistry& registry) {
    registry.Add<BonusPanelProxy>();
    registry.Add<BonusWindow>();
    registry.Add<BoostPanelProxy>();
    registry.Add<ClickTeach>();
    registry.Add<FlyBonusProxy>();
    registry.Add<FlyConfirmWindow>();
    registry.Add<FlyWindow>();
    registry.Add<MaskProxy>();
    registry.Add<NewCarWindow>();
    registry.Add<NewSkinProxy>();
    registry.Add<OrderGetRewardWindow>();
    registry.Add<OrderOutTimeWindow>();
    registry.Add<OrderProxy>();
    registry.Add<OrderSelectWindow>();
    registry.Add<OrderWindow>();
    registry.Add<RepairSaboteurWindow>();
    registry.Add<RewardTipWindow>();
    registry.Add<SignProxy>();
    registry.Add<SignTipWindow>();
    registry.Add<SkinTipWindow>();
    // SkinViews plays two parts: it is registered here as a component, and Launch::InitLogic also
    // calls Init on it through Instance().
    registry.Add<SkinViews>();
    registry.Add<SkinWindow>();
    registry.Add<SpinTipWindow>();
    registry.Add<SpinWindow>();
    registry.Add<TipSaboteurWindow>();
}

// Components that deal with advertising, the store, rating and the host.
void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AdButton>();
    registry.Add<ButtonCtrl>();
    registry.Add<MorvixManager>();
    registry.Add<PurchWindow>();
    registry.Add<RateWindow>();
    registry.Add<RestoreTipWindow>();
}

} // namespace

// Game's constructor calls this before it loads the boot scene. The order matters, because
// LoadScene, which moves on from that scene, has to be known by the time a template names it. The
// registry belongs to the engine and is only filled here.
void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterAppComponents(registry);
    RegisterEconomyComponents(registry);
    RegisterFeatureComponents(registry);
    RegisterServiceComponents(registry);
    RegisterWorldComponents(registry);
}

} // namespace lapfield
