// A view of one layer. The scene is seen in perspective along the object's z; the interface as Canvas describes it.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace lapfield {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = FORWARD; ///< Of length 1.
};

class Camera : public Component {
public:
    /// The camera tagged "MainCamera", or null. It searches the tree.
    [[nodiscard]] static Camera* Main();

    /// Pixels from the bottom left; z is the distance in front of the camera.
    [[nodiscard]] Vec3 WorldToScreen(Vec3 worldPoint) const;
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screenPoint) const;

    /// From the world to clip space.
    [[nodiscard]] Mat4 ViewProjection() const;
    [[nodiscard]] static Mat4 InterfaceProjection();

    Layer layer = Layer::Scene;
    float fieldOfView = 60.0f; ///< Vertical.

    /// Moves the picture across the screen without turning the camera, in halves of the screen's width and height:
    /// (0, 0.5) puts what the camera looks at halfway up from the centre.
    Vec2 lensShift{0.0f};
    float nearClip = 1.0f;
    float farClip = 1000.0f;
    Color background{0.76f, 0.93f, 1.0f};

    /// Each scene camera fills the screen, so only the live one with the highest priority is seen.
    int priority = 0;

protected:
    void Load(Fields& fields) override;

private:
    /// Half the view's width and height, one unit in front of the camera.
    [[nodiscard]] Vec2 Spread() const;
};

} // namespace lapfield
