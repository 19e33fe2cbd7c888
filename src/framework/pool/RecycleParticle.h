// Plays the particle system of a pooled effect and gives the effect back when its last particle has died.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class RecycleParticle : public Component {
public:
    /// Cancels the return that an earlier play had scheduled. Hiding the effect does not.
    void Play();

protected:
    void OnEnabled() override;

private:
    static Routine RecycleAfter(Handle<Object> effect, float delay);

    RoutineHandle recycling_;
};

} // namespace lapfield
