// Scales a button while it is pressed or under the pointer.
#pragma once

#include "engine/timing/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace lapfield {

class ButtonScale : public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter() override { OnHover(hover_); }
    void OnPointerLeave() override { OnHover(Vec3(1.0f)); }

protected:
    void Load(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnHover(Vec3 factor);
    void ScaleTo(Vec3 factor, float seconds);

    Object* tweenTarget_ = nullptr;
    bool showHover_ = false;
    Vec3 hover_{1.03f};
    float hoverDuration_ = 0.2f;
    bool showPressed_ = false;
    Vec3 pressed_{0.97f};
    float pressedDuration_ = 0.2f;

    /// The template's: by the time a button is shown, a reveal may have shrunk it to nothing.
    Vec3 restScale_{1.0f};
    bool isPressed_ = false;
    Tween tween_;
};

} // namespace lapfield
