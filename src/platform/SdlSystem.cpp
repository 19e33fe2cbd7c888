/*
 * Answers the game's requests to the system through SDL. PreferredLanguage maps the first of the
 * user's locales to the languages the game tells apart. SdlSystem holds the first haptic device
 * from construction to destruction, and without one Vibrate does nothing.
 */
#include "platform/SdlSystem.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <memory>

namespace lapfield {
namespace {

struct Pulse {
    float strength;
    Uint32 millis;
};

constexpr Pulse LIGHT_PULSE{0.25f, 20};
constexpr Pulse MEDIUM_PULSE{0.55f, 40};

// "TW" gives traditional, "CN" or "SG" simplified, and no country leaves the script open as plain
// Chinese.
SystemLanguage ChineseOf(std::string_view country) {
    if (country.empty())
        return SystemLanguage::Chinese;
    const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

} // namespace

SystemLanguage PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    const std::string_view language = locale && locale->language ? locale->language : "en";
    // Without a locale the language is "en", so `locale` is not null inside this branch.
    if (language == "zh")
        return ChineseOf(locale->country ? locale->country : "");
    if (language == "ko")
        return SystemLanguage::Korean;
    return language == "en" ? SystemLanguage::English : SystemLanguage::Other;
}

SdlSystem::SdlSystem(SystemLanguage language) : language_(language), haptics_(SDL_INIT_HAPTIC) {
    if (haptics_.IsRunning() && SDL_NumHaptics() > 0)
        motor_ = SDL_HapticOpen(0);
    if (motor_)
        SDL_HapticRumbleInit(motor_);
}

// The motor is closed here, before the destruction of `haptics_` shuts down the subsystem it
// belongs to.
SdlSystem::~SdlSystem() {
    if (motor_)
        SDL_HapticClose(motor_);
}

void SdlSystem::Vibrate(HapticType type) {
    // Anything but a light impact gets the medium pulse.
    const Pulse pulse = type == HapticType::LightImpact ? LIGHT_PULSE : MEDIUM_PULSE;
    if (motor_)
        SDL_HapticRumblePlay(motor_, pulse.strength, pulse.millis);
}

void SdlSystem::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void SdlSystem::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error("{} cannot be opened: {}", url, SDL_GetError());
}

} // namespace lapfield
