/*
 * Sorts the screen into one of three device kinds and finds the CameraAdapt on the main camera;
 * later it starts play in the other managers. Init has to run before StartBattle, or the camera is
 * left as it was and the device kind stays at its default.
 */
#include "world/scene/BattleMgr.h"

#include "economy/offline/OfflineMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "features/bonuses/BonusMgr.h"
#include "features/wheel/SpinMgr.h"
#include "framework/time/TimeMgr.h"
#include "world/parking/TrafficLightMgr.h"
#include "world/scene/CameraAdapt.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

// Judges by width over height: 1536x2048 gives 0.75, an Ipad; 1080x1920 gives 0.56, a Phone;
// 1125x2436 gives 0.46, a PhoneX. A ratio of exactly 0.5 counts as PhoneX.
DeviceType MeasureScreen() {
    const Engine& engine = Engine::Get();
    const float ratio = static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
    if (ratio > 0.7)
        return DeviceType::Ipad;
    return ratio <= 0.5f ? DeviceType::PhoneX : DeviceType::Phone;
}

} // namespace

void BattleMgr::Init() {
    // Measured before the camera lookup, so the device kind is known even when that fails.
    deviceType_ = MeasureScreen();
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Error("The scene has no main camera");
        return;
    }
    cameraAdapt_ = &camera->Owner().Need<CameraAdapt>();
    cameraAdapt_->Init();
}

void BattleMgr::StartBattle() {
    WorldMgr::Instance().StartBattle();
    BonusMgr::Instance().StartBattle();
    OfflineMgr::Instance().StartBattle();
    SpinMgr::Instance().StartBattle();
    TrafficLightMgr::Instance().StartBattle();
    TimeMgr::Instance().StartBattle();
    if (cameraAdapt_)
        cameraAdapt_->StartBattle();
    // Set last, so whatever the calls above run still sees Wait.
    state_ = BattleState::Game;
}

} // namespace lapfield
