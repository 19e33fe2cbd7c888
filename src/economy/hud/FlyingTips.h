// Icons that pop up on the HUD and fly to a point of the scene: a passenger to its car, a refit to its place.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

#include <string>
#include <vector>

namespace lapfield {

/// Where a point of the 3D scene appears, in the own space of a UI object.
[[nodiscard]] Vec2 SceneToLocal(const Object& object, Vec3 scenePoint);

class FlyingTips : public Tracked {
public:
    explicit FlyingTips(Object& panel) : panel_(panel) {}

    void CreateDriveTip(const Vec3& from, const Vec3& to, const std::string& icon, float seconds);

    /// Starts at the panel's origin.
    void CreateRefitTip(const Vec3& to, const std::string& icon, float seconds);

    /// Takes back every tip that is still on its way.
    void ClearTip();

private:
    struct Flight {
        Object* tip;
        Tween tween;
    };

    Object* CreateUITip(const std::string& templateName, Vec2 from, Vec3 to, float seconds);
    void Land(Object* tip);

    Object& panel_;
    std::vector<Flight> flights_;
};

} // namespace lapfield
