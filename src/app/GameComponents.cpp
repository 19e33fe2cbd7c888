#include "app/GameComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/CoDelegator.h"

namespace lapfield {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Add<CoDelegator>();
}

} // namespace lapfield
