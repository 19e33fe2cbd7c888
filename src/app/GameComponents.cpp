#include "app/GameComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/CoDelegator.h"
#include "world/parking/ParkPosProxy.h"
#include "world/paths/Spliner.h"
#include "world/scene/AdaptUI.h"
#include "world/scene/RotateProxy.h"
#include "world/scene/ScaleProxy.h"

namespace lapfield {
namespace {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<AdaptUI>();
    registry.Add<ParkPosProxy>();
    registry.Add<ParkPosSortProxy>();
    registry.Add<RotateProxy>();
    registry.Add<ScaleProxy>();
    registry.Add<Splining::Spliner>();
    registry.Add<XRotateProxy>();
    registry.Add<ZRotateProxy>();
}

} // namespace

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterWorldComponents(registry);
    registry.Add<CoDelegator>();
}

} // namespace lapfield
