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

private:
    Object& itemGo_;
};

} // namespace lapfield
