/*
 * Looks up a camera position by world and road level, and a field of view by screen and world,
 * then applies both to its owner. Init caches the components and subscribes; StartBattle makes the
 * first placement through the same path as a world change. A road unlock moves the camera but
 * leaves the glow alone.
 */
#include "world/scene/CameraAdapt.h"

#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "framework/core/Send.h"
#include "world/roads/RoadMgr.h"
#include "world/scene/BattleMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr int WIDE_WORLD = 1;
constexpr int GLOWING_WORLD = 5;

/// By road level less one.
using Stages = std::array<Vec3, 3>;

// For a world whose camera stays put whatever its road level.
constexpr Stages Always(Vec3 position) {
    return {position, position, position};
}

constexpr Stages USUAL_POSITIONS{Vec3(50.6f, 90.0f, 96.8f), Vec3(40.0f, 99.0f, 104.0f), Vec3(40.0f, 105.0f, 110.0f)};
constexpr PerWorld<Stages> POSITIONS{
    USUAL_POSITIONS,
    Always({43.5f, 108.5f, 112.7f}),
    Stages{Vec3(47.1f, 129.2f, 105.5f), Vec3(45.9f, 122.7f, 103.0f), Vec3(39.9f, 129.3f, 106.6f)},
    Stages{Vec3(47.5f, 90.0f, 96.8f), Vec3(38.0f, 105.0f, 109.0f), Vec3(37.3f, 114.3f, 110.0f)},
    Always({36.8f, 123.9f, 111.5f}),
    Always({43.4f, 114.8f, 107.9f}),
    USUAL_POSITIONS,
    USUAL_POSITIONS,
};

// The tall phone is tested first, so its 66 degrees hold in every world; only the other screens
// get a wider view in WIDE_WORLD.
float FieldOfView(DeviceType device, int worldID) {
    if (device == DeviceType::PhoneX)
        return 66.0f;
    if (worldID != WIDE_WORLD)
        return 55.0f;
    return device == DeviceType::Ipad ? 58.0f : 60.0f;
}

} // namespace

// Level 1 reads entry 0 and level 3 entry 2. Neither argument is clamped, so the caller must pass
// a real world and a level from 1 to 3.
Vec3 CameraAdapt::GetRoadPos(int worldID, int roadLevel) {
    return POSITIONS[worldID][roadLevel - 1];
}

void CameraAdapt::Init() {
    mainCamera_ = &Owner().Need<Camera>();
    effect_ = &Owner().Need<GlowEffect>();
    // Stays off until StartBattle or a world change has compared the world with GLOWING_WORLD.
    effect_->SetEnabled(false);
    Send::RegisterMsg<SendType::WorldChange>({this, &CameraAdapt::OnStationChange});
    Send::RegisterMsg<SendType::UnlockRoad>({this, &CameraAdapt::RefreshPos});
}

void CameraAdapt::OnStationChange() {
    RefreshPos();
    RefreshEffect();
}

void CameraAdapt::RefreshEffect() {
    effect_->SetEnabled(WorldMgr::Instance().WorldID() == GLOWING_WORLD);
}

void CameraAdapt::RefreshPos() {
    const int worldID = WorldMgr::Instance().WorldID();
    mainCamera_->fieldOfView = FieldOfView(BattleMgr::Instance().GetDeviceType(), worldID);
    Owner().SetPosition(GetRoadPos(worldID, RoadMgr::Instance().GetRoadLevel(worldID)));
}

} // namespace lapfield
