// Spinners for scenery: each turns its object about one of the object's own axes.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class Spinner : public Component {
protected:
    explicit Spinner(Vec3 axis) : axis_(axis) {}

    void Load(Fields& fields) override;
    void OnFrame() override;

private:
    Vec3 axis_;
    float speed_ = 0.0f; ///< Degrees per second.
    int dir_ = 1;
};

class XRotateProxy : public Spinner {
public:
    XRotateProxy() : Spinner(RIGHT) {}
};

class RotateProxy : public Spinner {
public:
    RotateProxy() : Spinner(UP) {}
};

class ZRotateProxy : public Spinner {
public:
    ZRotateProxy() : Spinner(FORWARD) {}
};

} // namespace lapfield
