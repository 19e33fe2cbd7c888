// The player's sound and vibration switches, and the one door through which the game plays either.
#pragma once

#include "engine/device/System.h"
#include "framework/core/Singleton.h"

namespace lapfield {

/// A member's name is the name of its clip.
enum class SoundType { Click, Collect, Cost, Earn, GradeUp };

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    [[nodiscard]] bool OpenMusic() const;
    void SetOpenMusic(bool on);
    [[nodiscard]] bool OpenVirate() const;
    void SetOpenVirate(bool on);

    void PlaySound(SoundType type, bool isBGMusic = false) const;
    void PlayVibrate(HapticType vibrateType) const;
};

} // namespace lapfield
