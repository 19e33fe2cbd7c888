// The boot scene's one job: to replace itself with the main scene.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace lapfield {

class LoadScene : public Component {
protected:
    void OnStarted() override { Engine::Get().GetScene().Load("Main"); }
};

} // namespace lapfield
