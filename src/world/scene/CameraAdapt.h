// Places the main camera for the world on screen, its road level and the shape of the screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class Camera;
class GlowEffect;

class CameraAdapt : public Component {
public:
    /// Where the camera stands for a world at a road level from 1 to 3.
    [[nodiscard]] static Vec3 GetRoadPos(int worldID, int roadLevel);

    void Init();
    void StartBattle() { OnStationChange(); }

private:
    void OnStationChange();
    void RefreshPos();
    void RefreshEffect();

    Camera* mainCamera_ = nullptr;
    GlowEffect* effect_ = nullptr;
};

} // namespace lapfield
