#include "app/Launch.h"

#include "app/GameStateMgr.h"
#include "app/RefDataMgr.h"
#include "economy/currency/CurrencyMgr.h"
#include "economy/level/GradeMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "engine/device/Device.h"
#include "features/tutorial/TeachMgr.h"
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

namespace lapfield {

void Launch::OnCreated() {
    Util::AddMissingComponent<SoundMgr>(Owner());
    Engine& engine = Engine::Get();
    engine.GetDevice().system.KeepScreenAwake();
    RefLanguage::SetCurLang(engine.GetDevice().system.Language());
    engine.GetScene().KeepAcrossLoads(Owner());
    engine.onAppEvent.Connect(*this, OnAppEvent);
}

void Launch::OnStarted() {
    CoDelegator::Coroutine(InitClient());
}

void Launch::OnFrame() {
    TeachMgr::Instance().Update();
}

Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    co_await CoDelegator::Coroutine(RefDataMgr::Init());
    InitLogic();
}

void Launch::InitLogic() {
    TimeMgr::Instance().Init();
    GradeMgr::Instance().Init();
    ObjectPool::Instance().Init();
    ParticleMgr::Instance().Init();
    BottomDataMgr::Instance().Init();
    TeachMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    RateMgr::Instance().Init();
    PurchMgr::Instance().Init();
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::OnAppEvent(AppEvent event) {
    switch (event) {
    case AppEvent::Pause:
    case AppEvent::FocusLost:
        Send::SendMsg(SendType::FocusOut);
        Send::SendMsg(SendType::SaveLastTime);
        break;
    case AppEvent::FocusGained:
        Send::SendMsg(SendType::FocusOn);
        Send::SendMsg(SendType::CheckOffline);
        break;
    case AppEvent::Quit:
        Send::SendMsg(SendType::SaveLastTime);
        break;
    case AppEvent::Resume:
        break;
    }
}

} // namespace lapfield
