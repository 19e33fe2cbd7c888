#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace lapfield {
namespace {

/// Keeps a point in the camera's own plane from being divided by zero.
constexpr float MIN_DISTANCE = 1e-4f;

float Aspect() {
    return Canvas::ScreenSize().x / Canvas::ScreenSize().y;
}

} // namespace

Camera* Camera::Main() {
    const Object* object = Engine::Get().GetScene().FindWithTag("MainCamera");
    return object ? object->Get<Camera>() : nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    if (layer == Layer::UI)
        return {Canvas::WorldToScreen(worldPoint), worldPoint.z};
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (worldPoint - Owner().Position());
    const float distance = std::abs(seen.z) < MIN_DISTANCE ? MIN_DISTANCE : seen.z;
    return {(Vec2(seen) / (Spread() * distance) + lensShift + 1.0f) * 0.5f * Canvas::ScreenSize(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    if (layer == Layer::UI)
        return {Vec3(Vec2(Canvas::ScreenToWorld(screenPoint)), 0.0f), FORWARD};
    const Vec3 seen((screenPoint / Canvas::ScreenSize() * 2.0f - 1.0f - lensShift) * Spread(), 1.0f);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(seen)};
}

Mat4 Camera::ViewProjection() const {
    if (layer == Layer::UI)
        return InterfaceProjection();
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // Adds the shift times the depth, which the division by the depth makes a constant on the screen.
    projection[2][0] += lensShift.x;
    projection[2][1] += lensShift.y;
    return projection * glm::inverse(ComposeMatrix(Owner().Position(), Owner().Rotation(), Vec3(1.0f)));
}

Mat4 Camera::InterfaceProjection() {
    // The range reaches behind the camera, so that an effect placed at z = 0 is seen as well.
    const Vec2 half = Vec2(Aspect(), 1.0f) * Canvas::HALF_HEIGHT;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -Canvas::DEPTH, 3.0f * Canvas::DEPTH);
}

void Camera::Load(Fields& fields) {
    fields.Read("layer", layer);
    fields.Read("fieldOfView", fieldOfView);
    fields.Read("nearClip", nearClip);
    fields.Read("farClip", farClip);
    fields.Read("background", background);
    fields.Read("priority", priority);
}

Vec2 Camera::Spread() const {
    return Vec2(Aspect(), 1.0f) * std::tan(glm::radians(fieldOfView) * 0.5f);
}

} // namespace lapfield
