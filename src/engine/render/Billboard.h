// Has its object, and all below it, drawn facing the camera. The object's own rotation is ignored and left as it is.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

/// Images and texts on a billboard are labels: nothing in the scene hides them.
class Billboard : public Component {};

} // namespace lapfield
