// Whether frames start from a kept picture of the still scene, as asked and as pays on the device.
#pragma once

#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Renderer.h"

namespace lapfield {

/// How the kept picture of the still scene is copied into the frame; null where each frame draws them again. Says
/// which in the log, and why.
[[nodiscard]] CopyImageFunction KeptPictureFor(StillDrawing still);

} // namespace lapfield
