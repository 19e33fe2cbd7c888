// A component that shows something.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class Painter;

class Drawable : public Component {
public:
    /// Called while live, any number of times between two steps or not at all. It may fill caches, but must neither
    /// change the game nor draw on chance.
    virtual void Draw(Painter& painter) = 0;

    /// Whether the drawing has seen this change while it was shown. From then on it is drawn with what moves.
    [[nodiscard]] bool HasMoved() const { return hasMoved_; }
    void SetMoved() { hasMoved_ = true; }

private:
    bool hasMoved_ = false;
};

} // namespace lapfield
