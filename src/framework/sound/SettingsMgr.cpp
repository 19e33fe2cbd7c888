/*
 * Both switches are read from LocalSave whenever they are needed and count as on until something
 * else is stored.
 */
#include "framework/sound/SettingsMgr.h"

#include "engine/device/Device.h"
#include "framework/sound/SoundMgr.h"
#include "framework/storage/LocalSave.h"

namespace lapfield {
namespace {

// A changed key would no longer find the player's stored choice, and the switch would read as on
// again.
constexpr std::string_view MUSIC_KEY = "OpenMusic";
constexpr std::string_view VIRATE_KEY = "OpenVirate";

} // namespace

bool SettingsMgr::OpenMusic() const {
    return LocalSave::GetBool(MUSIC_KEY, true);
}

// Only stores the choice, which PlaySound reads at its next call; music that already loops is not
// touched here.
void SettingsMgr::SetOpenMusic(bool on) {
    LocalSave::SetBool(MUSIC_KEY, on);
}

bool SettingsMgr::OpenVirate() const {
    return LocalSave::GetBool(VIRATE_KEY, true);
}

void SettingsMgr::SetOpenVirate(bool on) {
    LocalSave::SetBool(VIRATE_KEY, on);
}

void SettingsMgr::PlaySound(SoundType type, bool isBGMusic) const {
    if (!OpenMusic())
        return;
    if (isBGMusic)
        SoundMgr::Instance().PlayMusic(EnumName(type));
    else
        SoundMgr::Instance().PlaySound(EnumName(type));
}

void SettingsMgr::PlayVibrate(HapticType vibrateType) const {
    if (OpenVirate())
        Engine::Get().GetDevice().system.Vibrate(vibrateType);
}

} // namespace lapfield
