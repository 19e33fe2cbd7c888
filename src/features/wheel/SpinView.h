// The picture and the amount on one segment of the wheel.
#pragma once

namespace lapfield {

class Object;
class SpinInfo;

class SpinView {
public:
    explicit SpinView(Object& itemGo) : itemGo_(itemGo) {}

    void SetData(const SpinInfo& spinInfo);

    /// Degrees anticlockwise about the wheel's centre.
    void SetAngle(float angle);

    /// Turns the label half round wherever the wheel, at `wheelAngle`, would carry it past the side.
    void KeepUpright(float wheelAngle);

private:
    Object& itemGo_;
    float angle_ = 0.0f;
};

} // namespace lapfield
