// The traffic light's prop: its lamp, and a display with one child for each number of cars.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class MeshRenderer;
struct Material;

class TrafficLightItemView : public Component {
public:
    /// An index without a child blanks the display.
    void SetParkViews(int index);
    void SetLight(bool isGreen);

protected:
    void OnCreated() override;

private:
    Object* parkView_ = nullptr;
    MeshRenderer* redLightMR_ = nullptr;
    Material* redLight_ = nullptr;
    Material* greenLight_ = nullptr;
};

} // namespace lapfield
