// Sound through SDL's mixer. Without an audio device everything is accepted and nothing is heard.
#pragma once

#include "engine/device/Audio.h"

#include <memory>

namespace lapfield {

class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void PlayOnce(const std::string& file) override;
    void PlayLooping(const std::string& file) override;

    /// Gives the device back while the app is away, since even mixing silence takes processor time.
    void Suspend();
    void Resume();

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_; ///< Null while suspended or without a device.
    std::string looping_;
};

} // namespace lapfield
