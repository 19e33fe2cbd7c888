// Lets the particles of the system on its object fly for a moment, then draws them together on a target.
#pragma once

#include "engine/scene/Object.h"

namespace lapfield {

class ParMoveProxy : public Component {
public:
    void Play(Object& target);

    /// The particles have been drawn in and are gone.
    [[nodiscard]] bool IsPlayOver() const;

protected:
    void Load(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    Routine MoveAfterWait();

    Handle<Object> target_;
    float waitTime_ = 0.5f;
    float moveTime_ = 1.5f;
    float curTime_ = 0.0f;
    bool isMove_ = false;
};

} // namespace lapfield
