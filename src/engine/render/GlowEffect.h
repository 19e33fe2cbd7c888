// On a camera, while enabled: emissive and unlit surfaces bleed light into their surroundings.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Fields.h"

namespace lapfield {

class GlowEffect : public Component {
public:
    float intensity = 1.0f;

protected:
    void Load(Fields& fields) override { fields.Read("intensity", intensity); }
};

} // namespace lapfield
