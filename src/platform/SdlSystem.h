// The operating system's language, vibration, screen saver and browser, through SDL.
#pragma once

#include "engine/device/System.h"
#include "platform/SdlSubsystem.h"

struct _SDL_Haptic;

namespace lapfield {

/// The language that the user has set for the machine.
[[nodiscard]] SystemLanguage PreferredLanguage();

class SdlSystem : public System {
public:
    explicit SdlSystem(SystemLanguage language);
    ~SdlSystem() override;

    [[nodiscard]] SystemLanguage Language() const override { return language_; }
    void Vibrate(HapticType type) override;
    void KeepScreenAwake() override;
    void OpenUrl(const std::string& url) override;
    [[nodiscard]] bool ShowRatingDialog() override { return false; }

private:
    SystemLanguage language_;
    SdlSubsystem haptics_;
    _SDL_Haptic* motor_ = nullptr; ///< Null where the device has none.
};

} // namespace lapfield
