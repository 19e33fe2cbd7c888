// Slides a HUD element in from beyond the side of the screen, and out again.
#pragma once

#include "engine/timing/Tween.h"

namespace lapfield {

class Slide {
public:
    /// The anchored x beyond the screen, and the seconds from there to the object's place.
    struct Track {
        float hideX;
        float seconds;
    };

    /// Takes the object's anchored x as its place when in, and hides it.
    Slide(Object& object, Track track);

    [[nodiscard]] Object& Target() const { return object_; }

    /// In its place or on the way there.
    [[nodiscard]] bool IsIn() const { return isIn_; }

    /// Always starts from beyond the screen.
    Tween In();

    /// Deactivates the object at the end. Does nothing unless it is in.
    void Out();

    /// Without sliding. An object that is in, and is to stay in, is left to finish its way.
    void Set(bool isIn);

private:
    void PlaceAt(float x);

    Object& object_;
    Track track_;
    float showX_;
    Tween tween_;
    bool isIn_ = false;
};

} // namespace lapfield
