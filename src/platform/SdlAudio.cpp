/*
 * Plays sound files through a Mixer that exists just while the device is open. Suspend destroys it
 * together with its loaded clips; Resume builds a new one and starts the remembered loop from its
 * beginning. One voice is set aside for the loop, and single sounds share the rest.
 */
#include "platform/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/SdlSubsystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lapfield {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 16;
// Reserving voice 0 keeps ANY_VOICE from picking it, so a burst of short sounds cannot cut off the
// loop.
constexpr int LOOP_VOICE = 0;
constexpr int ANY_VOICE = -1;
constexpr int FOR_EVER = -1;

} // namespace

class SdlAudio::Mixer {
public:
    Mixer() : open_(audio_.IsRunning() && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
        if (!open_)
            return;
        Mix_AllocateChannels(VOICES);
        Mix_ReserveChannels(LOOP_VOICE + 1);
    }

    // Clips go before the mixer closes, and SDL's audio subsystem stops last, when `audio_` is
    // destroyed after this body.
    ~Mixer() {
        for (const auto& [file, clip] : clips_)
            Mix_FreeChunk(clip);
        if (open_)
            Mix_CloseAudio();
        Mix_Quit();
    }

    [[nodiscard]] bool IsOpen() const { return open_; }

    void Play(const std::string& file, int voice, int repeats) {
        // A failed file keeps its null entry, so it is neither loaded nor logged again during this
        // mixer's life.
        const auto [entry, isNew] = clips_.try_emplace(file);
        Mix_Chunk*& clip = entry->second;
        if (isNew)
            clip = Mix_LoadWAV(file.c_str());
        if (clip)
            Mix_PlayChannel(voice, clip, repeats);
        else if (isNew)
            Log::Error("The sound {} cannot be played: {}", file, Mix_GetError());
    }

private:
    // Declared before `open_`, whose initialiser already needs the subsystem running.
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    StringMap<Mix_Chunk*> clips_; ///< Null for a file that did not load.
};

SdlAudio::SdlAudio() {
    Resume();
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlayOnce(const std::string& file) {
    if (mixer_)
        mixer_->Play(file, ANY_VOICE, 0);
}

void SdlAudio::PlayLooping(const std::string& file) {
    // Noted even without a mixer, so that a loop requested while suspended starts on Resume.
    looping_ = file;
    if (mixer_)
        mixer_->Play(file, LOOP_VOICE, FOR_EVER);
}

void SdlAudio::Suspend() {
    mixer_.reset();
}

void SdlAudio::Resume() {
    if (mixer_)
        return;
    mixer_ = std::make_unique<Mixer>();
    if (!mixer_->IsOpen()) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        mixer_.reset();
    }
    if (!looping_.empty())
        PlayLooping(looping_);
}

} // namespace lapfield
