// While one exists, the scene stands in the poses of its animators. Make one around drawing, and run no game code then.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace lapfield {

class Object;

class ScenePose {
public:
    ScenePose();

    /// Puts everything back exactly as it was.
    ~ScenePose();
    ScenePose(const ScenePose&) = delete;
    ScenePose& operator=(const ScenePose&) = delete;

    /// Moves the object within its parent, then turns and scales it about its own axes.
    void Move(Object& object, Vec3 offset, Vec3 degrees, Vec3 scale);

    /// Multiplies the colour of the object's picture or text. With a CanvasGroup, the alpha fades all below it too.
    void Tint(Object& object, Color tint);

private:
    struct Placement {
        Object* object;
        Vec3 position; ///< With x and y from the anchor, which reads back without rounding.
        Quat rotation;
        Vec3 scale;
    };

    void ApplyAnimators(Object& object);
    void Multiply(float& value, float factor);

    std::vector<Placement> placements_;
    std::vector<std::pair<float*, float>> values_;
};

} // namespace lapfield
