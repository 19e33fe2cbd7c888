// Leaves a flash of light beside its object at a steady interval.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class CreateEffect : public Component {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    float time_ = 2.0f;
    Vec3 pos_{0.0f}; ///< From its object, in world units.
    Object* effectRoot_ = nullptr;
    float curTime_ = 0.0f;
};

} // namespace lapfield
