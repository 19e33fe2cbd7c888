// The game's component classes, made known to the templates that name them.
#pragma once

namespace lapfield {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

} // namespace lapfield
