// Fades an object together with everything below it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Fields.h"
#include "engine/timing/Tween.h"

namespace lapfield {

class CanvasGroup : public Component {
public:
    Tween Fade(float to, float seconds) {
        return Tween::Value(*this, alpha, to, seconds, [this](float value) { alpha = value; });
    }

    float alpha = 1.0f;

protected:
    void Load(Fields& fields) override { fields.Read("alpha", alpha); }
};

} // namespace lapfield
