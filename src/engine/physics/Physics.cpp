/*
 * Tests the ray against each live collider of the layer below the scene's root and keeps the
 * nearest hit.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace lapfield {

Object* Physics::Raycast(const Ray& ray, std::string_view layer, float maxDistance) {
    Object* nearest = nullptr;
    for (const BoxCollider* collider : Engine::Get().GetScene().Root().GetInChildren<BoxCollider>()) {
        if (!collider->IsLive() || collider->layer != layer)
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) {
            // Each hit shortens the reach for the colliders after it; at equal distances the later
            // one wins.
            maxDistance = *distance;
            nearest = &collider->Owner();
        }
    }
    return nearest;
}

} // namespace lapfield
