/*
 * Takes the game from an empty main scene to running play, then keeps it going. OnCreated prepares
 * the launcher's object and hooks it up to the app's events; OnStarted begins the InitClient
 * coroutine, which shows the loading state, waits for the tables and then runs InitLogic in one
 * go. From then on OnFrame steps the managers while a battle is in its Game state. OnAppEvent
 * works beside this and passes pausing, focus and quitting on as bus messages.
 */
#include "app/Launch.h"

#include "app/GameStateMgr.h"
#include "app/RefDataMgr.h"
#include "app/SaveNotice.h"
#include "economy/currency/CurrencyMgr.h"
#include "economy/currency/ScoreMgr.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/SuperManagerMgr.h"
#include "economy/facilities/UltraMgr.h"
#include "economy/level/GradeMgr.h"
#include "economy/offline/OfflineMgr.h"
#include "economy/refits/RefitMgr.h"
#include "economy/refits/RefitViews.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "engine/device/Device.h"
#include "features/bonuses/BonusMgr.h"
#include "features/orders/OrderMgr.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "features/saboteurs/SaboteurView.h"
#include "features/sign_in/SignMgr.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinViews.h"
#include "features/tutorial/TeachMgr.h"
#include "features/wheel/SpinMgr.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/Util.h"
#include "services/host/RateMgr.h"
#include "services/store/PurchMgr.h"
#include "world/cars/CarMgr.h"
#include "world/cars/CarViews.h"
#include "world/earnings/EarnMgr.h"
#include "world/input/PlayerMgr.h"
#include "world/parking/ParkMgr.h"
#include "world/parking/ParkViews.h"
#include "world/parking/TrafficLightMgr.h"
#include "world/passengers/HumanMgr.h"
#include "world/passengers/HumanViews.h"
#include "world/paths/PathMgr.h"
#include "world/roads/RoadMgr.h"
#include "world/roads/RoadViews.h"
#include "world/scene/AutoMgr.h"
#include "world/scene/BattleMgr.h"
#include "world/scene/PlaneView.h"
#include "world/scene/SceneViews.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

void Launch::OnCreated() {
    Util::AddMissingComponent<SoundMgr>(Owner());
    Util::AddMissingComponent<SaveNotice>(Owner());
    Engine& engine = Engine::Get();
    engine.GetDevice().system.KeepScreenAwake();
    RefLanguage::SetCurLang(engine.GetDevice().system.Language());
    // The launcher's object outlives scene loads, and with it the SoundMgr and SaveNotice attached
    // above.
    engine.GetScene().KeepAcrossLoads(Owner());
    engine.onAppEvent.Connect(*this, OnAppEvent);
}

void Launch::OnStarted() {
    CoDelegator::Coroutine(InitClient());
}

void Launch::OnFrame() {
    // Frames keep coming while InitClient waits for the tables, so managers are stepped only while
    // BattleMgr reports Game. A new manager with work to do per frame needs a line below as well
    // as one in InitLogic; the two lists differ in order and content.
    if (BattleMgr::Instance().State() != BattleState::Game)
        return;
    BonusMgr::Instance().Update();
    WorldMgr::Instance().Update();
    PlayerMgr::Instance().Update();
    HumanMgr::Instance().Update();
    CarMgr::Instance().Update();
    TrafficLightMgr::Instance().Update();
    TeachMgr::Instance().Update();
    SkinMgr::Instance().Update();
    WaitingMgr::Instance().Update();
    AutoMgr::Instance().Update();
    SaboteurMgr::Instance().Update();
    OrderMgr::Instance().Update();
    SuperManagerMgr::Instance().Update();
    UltraMgr::Instance().Update();
    SignMgr::Instance().Update();
    TimeMgr::Instance().Update();
    OfflineMgr::Instance().Update();
    // The views come after the managers, so they work from what the managers did in this same
    // frame.
    SceneViews::Instance().Update();
    SaboteurView::Instance().Update();
}

Routine Launch::InitClient() {
    // Leaving None comes before the first wait. Game::Step throws once its tenth step has ended in
    // None, and loading nine tables at one a frame would use up nearly all of that allowance.
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // Holds the coroutine until the last table has had its turn, because the managers set up next
    // may read them.
    co_await CoDelegator::Coroutine(RefDataMgr::Init());
    InitLogic();
}

// There is no wait inside, so no frame runs between two of these calls and OnFrame can't meet a
// half-built set of managers.
void Launch::InitLogic() {
    TimeMgr::Instance().Init();
    SkinMgr::Instance().Init();
    BattleMgr::Instance().Init();
    GradeMgr::Instance().Init();
    ObjectPool::Instance().Init();
    ParticleMgr::Instance().Init();
    WorldMgr::Instance().Init();
    EarnMgr::Instance().Init();
    BottomDataMgr::Instance().Init();
    TeachMgr::Instance().Init();
    WaitingMgr::Instance().Init();
    BonusMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    ScoreMgr::Instance().Init();
    RoadMgr::Instance().Init();
    RefitMgr::Instance().Init();
    PathMgr::Instance().Init();
    HumanMgr::Instance().Init();
    CarMgr::Instance().Init();
    // CarViews is set up here, right behind CarMgr, while the other views follow after the
    // managers.
    CarViews::Instance().Init();
    PlayerMgr::Instance().Init();
    RateMgr::Instance().Init();
    ParkMgr::Instance().Init();
    TrafficLightMgr::Instance().Init();
    SpinMgr::Instance().Init();
    SaboteurMgr::Instance().Init();
    OrderMgr::Instance().Init();
    SuperManagerMgr::Instance().Init();
    UltraMgr::Instance().Init();
    FacilityMgr::Instance().Init();
    SignMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    PurchMgr::Instance().Init();
    ParkViews::Instance().Init();
    PlaneView::Instance().Init();
    HumanViews::Instance().Init();
    RoadViews::Instance().Init();
    RefitViews::Instance().Init();
    SceneViews::Instance().Init();
    SkinViews::Instance().Init();
    SaboteurView::Instance().Init();
    // Must stay last: entering Main opens the main window and starts the battle, and both may use
    // what was set up above.
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::OnAppEvent(AppEvent event) {
    switch (event) {
    case AppEvent::Pause:
    // Game::Leave sends FocusLost and then Pause, so one trip to the background sends both
    // messages twice. Their handlers have to cope with the repeat.
    case AppEvent::FocusLost:
        Send::SendMsg<SendType::FocusOut>();
        Send::SendMsg<SendType::SaveLastTime>();
        break;
    case AppEvent::FocusGained:
        Send::SendMsg<SendType::FocusOn>();
        // Sent for FocusGained alone. Game::Return sends Resume just before it, so acting on both
        // would run the offline check twice for one return.
        Send::SendMsg<SendType::CheckOffline>(std::nullopt);
        break;
    case AppEvent::Quit:
        // Game::Quit sends Pause first, so the time is stored again here. When the app is already
        // in the background, Game::Quit sends neither event, and the time stored on leaving
        // stands.
        Send::SendMsg<SendType::SaveLastTime>();
        break;
    case AppEvent::Resume:
        break;
    }
}

} // namespace lapfield
