// Flashes a road surface while a saboteur threatens it or has damaged it.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

namespace lapfield {

struct Material;

class RoadChangeColor : public Component {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void ClearColor();
    void Flash(Color color);
    Tween FadeTo(Color color);

    /// The colour of the shared material that this world's road is flashed by.
    [[nodiscard]] Color& Surface() const;
    [[nodiscard]] Color RoadColor() const;

    float warnningTime_ = 1.0f; ///< Seconds between two flashes.
    float destoryTime_ = 1.5f;
    float animTime_ = 0.1f;

    Material* material_ = nullptr;
    Object* lightEffect_ = nullptr;
    bool isTinted_ = false;
    float curTime_ = 0.0f;
    Tween colorTW_;
};

} // namespace lapfield
