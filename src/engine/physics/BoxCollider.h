// A box around an object that rays can hit. It moves, turns and scales with the object.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace lapfield {

struct Ray;

class BoxCollider : public Component {
public:
    /// How far along the ray it enters the box; 0 for one that starts inside.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;

    std::string layer;
    Vec3 centre{0.0f};
    Vec3 size{1.0f};

protected:
    void Load(Fields& fields) override;
};

} // namespace lapfield
