// Marks an object, and all below it, as one that moves or changes while it is shown. Its solids are drawn anew each
// frame instead of being kept with the still scene, which a change would have to draw again.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class Moving : public Component {};

} // namespace lapfield
