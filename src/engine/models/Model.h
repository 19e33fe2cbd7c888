// A list of coloured primitives merged into a mesh; docs/assets.md has the format.
#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace lapfield {

class PaletteScope;
struct Data;

struct Model {
    /// `source` is a reference to a model, a list of parts or one part. Faults are reported and their parts left out.
    /// The result is moved by `matrix`; with `viewpoints` given, faces that none of them can see are dropped.
    [[nodiscard]] static Model Build(const Data& source, const PaletteScope& palette, const Mat4& matrix = Mat4(1.0f),
                                     std::span<const Vec3> viewpoints = {});

    Mesh solid;
    Mesh seeThrough; ///< Shadows, pools of light and whatever else has a colour with alpha.
};

} // namespace lapfield
