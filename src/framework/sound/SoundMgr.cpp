/*
 * Looks up a clip by name and hands the result to the audio device, to play once or to loop;
 * sounds pass a frame-based limit first, music does not.
 */
#include "framework/sound/SoundMgr.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/storage/LocalAssetMgr.h"

namespace lapfield {
namespace {

constexpr int PLAY_CD_FRAMES = Time::STEPS_PER_SECOND / 10;

} // namespace

void SoundMgr::PlaySound(std::string_view name) {
    const auto [record, isFirst] = playRecord_.try_emplace(std::string(name));
    if (!isFirst && Time::Frame() - record->second < PLAY_CD_FRAMES)
        return;
    // Refused calls do not get this far, so a sound asked for in every frame still plays once in
    // each interval.
    record->second = Time::Frame();
    if (const auto clip = LocalAssetMgr::Instance().Load_Music(name))
        Engine::Get().GetDevice().audio.PlayOnce(*clip);
}

void SoundMgr::PlayMusic(std::string_view name) {
    if (const auto clip = LocalAssetMgr::Instance().Load_Music(name))
        Engine::Get().GetDevice().audio.PlayLooping(*clip);
}

} // namespace lapfield
