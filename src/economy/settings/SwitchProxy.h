// The switches of the settings page: a row with an icon, a label and a sliding knob, which flips when pressed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

#include <string_view>

namespace lapfield {

class SwitchProxy : public Component {
protected:
    struct Look {
        std::string_view btnName; ///< The label's text key.
        std::string_view onName;  ///< The icon's sprites.
        std::string_view offName;
    };

    explicit SwitchProxy(Look look) : look_(look) {}

    [[nodiscard]] virtual bool IsOn() const = 0;
    virtual void SetOn(bool isOn) = 0;

    void OnCreated() override;
    void OnEnabled() override { Refresh(true); }

private:
    void Refresh(bool isSkipAnim);

    Look look_;
    Tween pointTW_;
};

class SoundProxy : public SwitchProxy {
public:
    SoundProxy() : SwitchProxy({"Sound", "soundOn", "soundOff"}) {}

protected:
    [[nodiscard]] bool IsOn() const override;
    void SetOn(bool isOn) override;
};

class VibrateProxy : public SwitchProxy {
public:
    VibrateProxy() : SwitchProxy({"Vibrate", "vibrateOn", "vibrateOff"}) {}

protected:
    [[nodiscard]] bool IsOn() const override;
    void SetOn(bool isOn) override;
};

} // namespace lapfield
