// The sound player, which keeps one sound from piling up on itself.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace lapfield {

class SoundMgr : public SingletonComponent<SoundMgr> {
public:
    /// At most once in a tenth of a second for each name.
    void PlaySound(std::string_view name);

    /// Loops until other music takes its place.
    void PlayMusic(std::string_view name);

private:
    StringMap<std::int64_t> playRecord_; ///< The frame in which each sound was last let through.
};

} // namespace lapfield
