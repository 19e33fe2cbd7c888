// Adds a blurred copy of a frame's shining surfaces to it. The frame's alpha says how much each pixel shines.
#pragma once

#include "platform/graphics/RenderTarget.h"

namespace lapfield {

class Glow {
public:
    /// Each is one triangle over the whole target.
    static constexpr int DRAW_CALLS = 4;

    Glow();

    /// Leaves the frame bound for drawing.
    void Apply(const RenderTarget& frame, float intensity);

private:
    Program extract_;
    Program blur_;
    Program add_;
    std::optional<RenderTarget> light_;
    std::optional<RenderTarget> halfBlurred_;
};

} // namespace lapfield
