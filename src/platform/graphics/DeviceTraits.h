// What the OpenGL device is and can do, as far as the renderer's choices go.
#pragma once

#include "platform/graphics/RenderTarget.h"

namespace lapfield {

/// Whether the device's shaders know `precise`, which keeps the one that lights meshes exact.
[[nodiscard]] bool KnowsPrecise();

/// A rasteriser on the CPU runs the vertex stage on the thread that draws, where the engine lights meshes faster.
[[nodiscard]] bool IsSoftware();

/// Null where the device cannot copy between multisampled pictures.
[[nodiscard]] CopyImageFunction FindCopyImage();

} // namespace lapfield
