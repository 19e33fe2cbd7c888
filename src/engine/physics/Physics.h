// Questions to the colliders of the scene.
#pragma once

#include <string_view>

namespace lapfield {

class Object;
struct Ray;

namespace Physics {

/// The object of the nearest live collider on that layer, or null. It searches the tree.
[[nodiscard]] Object* Raycast(const Ray& ray, std::string_view layer, float maxDistance);

} // namespace Physics
} // namespace lapfield
