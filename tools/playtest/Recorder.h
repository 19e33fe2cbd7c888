// Takes the place of loudspeaker, motor and browser in a game without a player, and notes what they were asked for.
#pragma once

#include "engine/device/Audio.h"
#include "engine/device/System.h"

#include <vector>

namespace lapfield {

struct Recorder : Audio, System {
    void PlayOnce(const std::string& file) override { sounds.push_back(file); }
    void PlayLooping(const std::string& file) override { music = file; }

    [[nodiscard]] SystemLanguage Language() const override { return language; }
    void Vibrate(HapticType type) override { haptics.push_back(type); }
    void KeepScreenAwake() override {}
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool ShowRatingDialog() override { return false; }

    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> sounds;
    std::string music;
    std::vector<HapticType> haptics;
    std::vector<std::string> openedUrls;
};

} // namespace lapfield
