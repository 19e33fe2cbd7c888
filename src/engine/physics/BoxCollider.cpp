/*
 * Turns the ray into the object's space and narrows the stretch of it that lies between the box's
 * faces, one axis after another.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <limits>

namespace lapfield {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The direction is not normalised in the object's space, so distances along it stay world distances.
    const Vec3 origin = Owner().ToLocal(ray.origin);
    const Vec3 direction = Owner().ToLocal(ray.origin + ray.direction) - origin;
    const Vec3 low = centre - size * 0.5f - origin;
    const Vec3 high = centre + size * 0.5f - origin;

    float enters = 0.0f;
    float leaves = std::numeric_limits<float>::max();
    for (const int axis : {0, 1, 2}) {
        // A ray parallel to these two faces never crosses them, so it misses unless it starts
        // between them.
        if (direction[axis] == 0.0f) {
            if (low[axis] > 0.0f || high[axis] < 0.0f)
                return std::nullopt;
            continue;
        }
        const float toLow = low[axis] / direction[axis];
        const float toHigh = high[axis] / direction[axis];
        // Which face comes first depends on the direction's sign. As enters starts at 0, a box
        // behind the ray has a negative leaves and is missed.
        enters = std::max(enters, std::min(toLow, toHigh));
        leaves = std::min(leaves, std::max(toLow, toHigh));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void BoxCollider::Load(Fields& fields) {
    fields.Read("layer", layer);
    fields.Read("centre", centre);
    fields.Read("size", size);
}

} // namespace lapfield
