// Pulses its object's scale between two bounds.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class ScaleProxy : public Component {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    float maxScale_ = 1.0f;
    float minScale_ = 1.0f;
    float speed_ = 1.0f;  ///< Scale units per second.
    float timer_ = 1.0f;  ///< The present scale.
    bool isScale_ = true; ///< Growing.
};

} // namespace lapfield
