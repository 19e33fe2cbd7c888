// Plays the real game without hands or a display, on a simulated clock and as fast as it will go.
#pragma once

#include "app/CommandLine.h"
#include "engine/core/Math.h"
#include "engine/device/SaveFile.h"
#include "engine/device/SimulatedClock.h"
#include "platform/graphics/Renderer.h"
#include "playtest/Recorder.h"

#include <chrono>
#include <stdexcept>

namespace lapfield {

class Game;
class Object;

/// A command that cannot be carried out. The game is left as it was.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverConfig : GameOptions {
    std::uint64_t seed = 1;
    std::int64_t now = 1'750'075'200; ///< Unix seconds at the first start: 2025-06-16 12:00 UTC.
    bool noAds = false;
    std::string assetFolder;                        ///< In place of the shipped one.
    std::string assetOverrides;                     ///< A folder whose files hide the shipped ones of their names.
    StillDrawing still = StillDrawing::WhereItPays; ///< Read when the game is first drawn.
};

struct PlayStats {
    int objects = 0;
    int triangles = 0;
    int drawCalls = 0;
    double drawMillis = 0.0; ///< Until the picture is finished.
    double stepMicros = 0.0; ///< The mean since the last time these were taken.
};

/// A path matches the shown objects whose slash path ends with it. "Path[2]" is the third match, "Path" the first.
class Driver {
public:
    Driver();
    ~Driver();

    /// Starts the game and steps it until play runs. `config.dataDir` must be set.
    void Start();

    /// Starts the game and leaves it before its first step.
    void Boot();

    /// An orderly end, after which Start may be called again.
    void Quit();

    /// Ends the game between two steps without telling it, so that the save holds only what was committed in play.
    void Crash();

    /// False before Start, after Quit, and when the game has quit by itself.
    [[nodiscard]] bool IsRunning() const { return run_ != nullptr; }

    void Step(std::int64_t count = 1);
    void Wait(double seconds);

    /// The steps of all runs, without the time away.
    [[nodiscard]] double SecondsPlayed() const;

    /// Presses at the object's centre for one step. Whatever is on top there gets the touch.
    void Tap(std::string_view path);

    /// Points are fractions of the screen, from the top left.
    void Tap(float x, float y);
    void Drag(Vec2 from, Vec2 to);

    /// The seconds may be negative, for a clock that was set back.
    void Away(std::int64_t seconds);
    void Restart(std::int64_t seconds = 0);

    /// Sets the wall clock forwards or back while play goes on.
    void ShiftClock(std::int64_t seconds);

    /// Opens the window of that class.
    void Open(std::string_view name);

    /// The class names of the open windows, in opening order.
    [[nodiscard]] std::vector<std::string> Windows();

    [[nodiscard]] bool IsShown(std::string_view path);
    [[nodiscard]] Object& Shown(std::string_view path);
    [[nodiscard]] std::vector<Object*> AllShown(std::string_view path);
    [[nodiscard]] std::string Text(std::string_view path);

    /// A line for each shown object from `path` down: its path, left, top, width and height, and a label's text.
    [[nodiscard]] std::string Tree(std::string_view path = "");

    [[nodiscard]] std::optional<StoredValue> Stored(std::string_view key);

    void Shot(const std::string& pngFile);
    [[nodiscard]] PlayStats Stats();
    [[nodiscard]] Renderer& GetRenderer();

    DriverConfig config; ///< Read at every start.
    Recorder recorded;

private:
    struct Run;
    struct Screen;

    void RequireRunning() const;
    [[nodiscard]] Game& RunningGame();
    [[nodiscard]] Vec2 ScreenSize();
    [[nodiscard]] Vec2 ToPixels(Vec2 fractions);
    void Touch(Vec2 from, Vec2 to, int moves);

    std::optional<SimulatedClock> clock_;
    std::unique_ptr<Screen> screen_; ///< Made when it is first needed.
    std::unique_ptr<Run> run_;
    int starts_ = 0;
    std::int64_t steps_ = 0;
    std::int64_t timedSteps_ = 0;
    std::chrono::duration<double, std::micro> stepTime_{};
};

} // namespace lapfield
