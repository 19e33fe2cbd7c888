// The primitives that models are made of.
#pragma once

#include "engine/models/Geometry.h"

namespace lapfield {

class Fields;
class PaletteScope;

inline constexpr Color SHADOW_COLOR{0.14f, 0.08f, 0.2f, 0.32f};
inline constexpr float SHADOW_HEIGHT = 0.02f;

/// The colour and glow of a part, which the parts inside it inherit.
struct Paint {
    Color color;
    float glow = 0.0f;
};

/// Builds the primitive that the fields name, standing on the origin. False when they name none.
bool BuildShape(Fields& fields, const PaletteScope& palette, Paint paint, Geometry& out);

} // namespace lapfield
