/*
 * Reads a speed and a direction, and turns the object a little further on each frame.
 */
#include "world/scene/RotateProxy.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {

void Spinner::Load(Fields& fields) {
    fields.Read("speed", speed_);
    fields.Read("dir", dir_);
}

void Spinner::OnFrame() {
    // With speed 90, dir -1 and a DELTA of 0.02, the turn is -1.8 degrees.
    const Quat turn = glm::angleAxis(glm::radians(speed_ * static_cast<float>(dir_) * Time::DELTA), axis_);
    // Multiplying on the right turns about the object's own axis, not its parent's. Normalising
    // keeps rounding errors from building up over many frames.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

} // namespace lapfield
