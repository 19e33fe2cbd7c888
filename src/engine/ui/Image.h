// Fills its object's rectangle with a sprite or a plain colour. A sprite with a border is nine-sliced.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace lapfield {

struct Sprite;

/// Horizontal grows from the left, and keeps both ends of a nine-sliced sprite. Radial grows clockwise from the top.
enum class FillMethod { Horizontal, Radial };

class Image : public Drawable {
public:
    /// Null gives a plain colour.
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    [[nodiscard]] const Sprite* GetSprite() const { return sprite_; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    [[nodiscard]] bool Describe(Look& look) const override;

    Color color;
    float fillAmount = 1.0f;
    FillMethod fill = FillMethod::Horizontal;
    bool preserveAspect = false;

protected:
    void Load(Fields& fields) override;

private:
    void DrawWhole(Painter& painter, Rect rect, float fraction) const;

    const Sprite* sprite_ = nullptr;
};

} // namespace lapfield
