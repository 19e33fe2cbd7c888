// Places the main camera for the world on screen, its road level and the shape of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class Camera;
class GlowEffect;

class CameraAdapt : public Component {
public:
    void Init();
    void StartBattle() { OnStationChange(); }

private:
    void OnStationChange();
    void RefreshPos();

    Camera* mainCamera_ = nullptr;
    GlowEffect* effect_ = nullptr;
};

} // namespace lapfield
