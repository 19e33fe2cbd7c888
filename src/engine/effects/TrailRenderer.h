// A band that follows its object through the scene and fades behind it.
#pragma once

#include "engine/effects/Keyframes.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace lapfield {

class TrailRenderer : public Drawable {
public:
    void Clear() { marks_.clear(); }
    void Draw(Painter& painter) override;

    /// Seconds that a stretch of the trail lasts.
    float time = 1.0f;

protected:
    void Load(Fields& fields) override;
    void OnAnimate() override;
    void OnDisabled() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        std::int64_t frame;
    };

    /// The fraction of `time` that has passed since the mark was left.
    [[nodiscard]] float Age(const Mark& mark) const;

    Brush brush_;
    float width_ = 1.0f;
    float spacing_ = 1.0f;
    bool flat_ = true;
    Keyframes<float> widthOverLife_;
    Keyframes<Color> colorOverLife_;
    std::vector<Mark> marks_; ///< Oldest first. The last follows the object until it is `spacing_` from the one before.
    std::vector<StripPoint> strip_;
};

} // namespace lapfield
