// Keeps one of SDL's subsystems running while it exists.
#pragma once

#include <cstdint>

namespace lapfield {

class SdlSubsystem {
public:
    /// Takes an SDL_INIT flag.
    explicit SdlSubsystem(std::uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    [[nodiscard]] bool IsRunning() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_;
};

} // namespace lapfield
