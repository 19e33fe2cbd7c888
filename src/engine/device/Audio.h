// The loudspeaker.
#pragma once

#include <string>

namespace lapfield {

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a sound file once, over whatever is playing.
    virtual void PlayOnce(const std::string& file) = 0;

    /// Loops a sound file in place of the one that was looping.
    virtual void PlayLooping(const std::string& file) = 0;
};

} // namespace lapfield
