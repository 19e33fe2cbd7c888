// A sprite in the scene, centred on its object.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace lapfield {

class SpriteRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;
    [[nodiscard]] bool Describe(Look& look) const override;

    Brush brush;
    Color color;
    Vec2 size{1.0f};

    /// Lies in the object's x-z plane with its top towards z, instead of standing in the x-y plane.
    bool flat = false;

protected:
    void Load(Fields& fields) override;
};

} // namespace lapfield
