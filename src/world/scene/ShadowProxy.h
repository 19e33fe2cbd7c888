// Gives a shadow sprite the colour of the world that is on screen when it appears.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace lapfield {

class ShadowProxy : public Component {
protected:
    void Load(Fields& fields) override;
    void OnEnabled() override;

private:
    /// By world. Worlds beyond its end take the last entry.
    std::vector<Color> colorList_{Color{0.0f, 0.0f, 0.0f, 0.2f}};
};

} // namespace lapfield
