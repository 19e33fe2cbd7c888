/*
 * Runs the game in this process and steps it on a simulated clock, so that waiting costs only the
 * work of the steps. Boot builds a Run with the game and its devices, and Quit and Crash destroy
 * it, while the clock, the step counts and the offscreen screen outlive it. Play advances through
 * Step, which ends the run if the game asks to quit, so the run may be gone after any call that
 * steps. Calls that need a running game throw a CommandError without one.
 */
#include "playtest/Driver.h"

#include "app/Game.h"
#include "engine/Store.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/windows/WindowMgr.h"
#include "platform/EventFile.h"
#include "platform/GameFolders.h"
#include "platform/GlWindow.h"
#include "platform/HouseAds.h"
#include "platform/graphics/Renderer.h"
#include "platform/save/SqliteSave.h"
#include "playtest/ObjectQuery.h"
#include "playtest/PacedHttp.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr int MAX_LOADING_STEPS = 10 * Time::STEPS_PER_SECOND;
constexpr int DRAG_MOVES = 12;

// Each start adds the number of earlier ones to the seed: with seed 1 the third start gets 3, so
// the runs of one driver differ in their seeds, and in the same way each time.
GameConfig ToGameConfig(const DriverConfig& config, int earlierStarts) {
    const std::string assetFolder = config.assetFolder.empty() ? FindAssetFolder() : config.assetFolder;
    GameConfig game{.engine = {.assetFolders = {assetFolder}, .seed = config.seed + earlierStarts},
                    .remoteConfigUrl = config.remoteConfigUrl,
                    .debug = config.debug};
    if (!config.assetOverrides.empty())
        game.engine.assetFolders.insert(game.engine.assetFolders.begin(), config.assetOverrides);
    if (config.size) {
        game.engine.screenWidth = config.size->x;
        game.engine.screenHeight = config.size->y;
    }
    return game;
}

} // namespace

/// Everything that a quit ends.
struct Driver::Run {
    // The game is declared last, so the devices handed to it are built before it and destroyed
    // after it.
    explicit Run(Driver& driver)
        : save(driver.config.dataDir), events(driver.config.dataDir), ads(!driver.config.noAds),
          game(ToGameConfig(driver.config, driver.starts_),
               {*driver.clock_, save, driver.recorded, http, events, driver.recorded, ads}) {}

    SqliteSave save;
    PacedHttp http;
    EventFile events;
    HouseAds ads;
    Game game;
};

/// As large as the game's screen at the first drawing.
struct Driver::Screen {
    // The window is made before the renderer and destroyed after it. The renderer may be null,
    // which GetRenderer checks.
    Screen(glm::ivec2 size, StillDrawing still)
        : window(GlWindow::Offscreen(size)), renderer(Renderer::Create(still)) {}

    GlWindow window;
    std::unique_ptr<Renderer> renderer;
};

// Defined here because the unique_ptrs need Run and Screen to be complete types.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Start() {
    Boot();
    // Loading may take ten seconds of game time. If the game quits while loading, RunningGame
    // throws.
    for (int steps = 0; !RunningGame().IsPlaying(); ++steps) {
        if (steps == MAX_LOADING_STEPS)
            throw CommandError("the game does not finish loading");
        Step();
    }
    timedSteps_ = 0;
    stepTime_ = {};
}

void Driver::Boot() {
    if (run_)
        throw CommandError("the game is running already");
    // Made only once, so a later start goes on from the time reached, and config.now counts for
    // the first alone.
    if (!clock_)
        clock_.emplace(config.now);
    recorded.language = config.language.value_or(SystemLanguage::English);
    // Run reads starts_ as the number of earlier starts, so it is raised only afterwards.
    run_ = std::make_unique<Run>(*this);
    ++starts_;
}

void Driver::Quit() {
    if (run_)
        run_->game.Quit();
    run_.reset();
}

void Driver::Crash() {
    run_.reset();
}

void Driver::Step(std::int64_t count) {
    Game& game = RunningGame();
    const auto start = std::chrono::steady_clock::now();
    // The clock moves before the game, which thus steps at the new time. A quit request ends the
    // loop early, and a count of zero or less makes no step.
    for (; count > 0 && !game.GetEngine().QuitRequested(); --count, ++steps_, ++timedSteps_) {
        clock_->Step();
        game.Step();
    }
    stepTime_ += std::chrono::steady_clock::now() - start;
    // Quit destroys the game, so the reference above must not be used after it.
    if (game.GetEngine().QuitRequested())
        Quit();
}

void Driver::Wait(double seconds) {
    if (seconds < 0.0)
        throw CommandError("time does not run backwards");
    Step(std::llround(seconds * Time::STEPS_PER_SECOND));
}

double Driver::SecondsPlayed() const {
    return static_cast<double>(steps_) / Time::STEPS_PER_SECOND;
}

void Driver::Tap(std::string_view path) {
    const Vec2 centre = ObjectQuery::ScreenRect(Shown(path)).Centre();
    if (!Rect{Vec2(0.0f), ScreenSize()}.Contains(centre))
        throw CommandError(fmt::format("{} is off the screen", path));
    Touch(centre, centre, 0);
}

void Driver::Tap(float x, float y) {
    Touch(ToPixels({x, y}), ToPixels({x, y}), 0);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Touch(ToPixels(from), ToPixels(to), DRAG_MOVES);
}

// The clock jumps between leaving and returning, so the whole gap falls while the game is away.
// The step then lets play go on from the return.
void Driver::Away(std::int64_t seconds) {
    RunningGame().Leave();
    clock_->Skip(seconds);
    RunningGame().Return();
    Step();
}

void Driver::Restart(std::int64_t seconds) {
    Quit();
    if (clock_)
        clock_->Skip(seconds);
    Start();
}

void Driver::ShiftClock(std::int64_t seconds) {
    RequireRunning();
    clock_->Skip(seconds);
}

void Driver::Open(std::string_view name) {
    RequireRunning();
    WindowMgr::Instance().OpenWindow(name);
    if (std::ranges::count(Windows(), name) == 0)
        throw CommandError(fmt::format("the window {} does not open", name));
}

std::vector<std::string> Driver::Windows() {
    RequireRunning();
    return WindowMgr::Instance().OpenList();
}

bool Driver::IsShown(std::string_view path) {
    RequireRunning();
    return ObjectQuery::FindShown(path) != nullptr;
}

Object& Driver::Shown(std::string_view path) {
    if (!IsShown(path))
        throw CommandError(fmt::format("{} is not shown", path));
    return *ObjectQuery::FindShown(path);
}

std::vector<Object*> Driver::AllShown(std::string_view path) {
    RequireRunning();
    return ObjectQuery::AllShown(path);
}

std::string Driver::Text(std::string_view path) {
    // The full name is needed because Driver::Text hides the type.
    const auto* label = Shown(path).Get<lapfield::Text>();
    if (!label)
        throw CommandError(fmt::format("{} is not a label", path));
    return label->GetText();
}

std::string Driver::Tree(std::string_view path) {
    return ObjectQuery::Tree(path.empty() ? RunningGame().GetEngine().GetScene().Root() : Shown(path));
}

std::optional<StoredValue> Driver::Stored(std::string_view key) {
    const StoredValue* value = RunningGame().GetEngine().GetStore().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Driver::Shot(const std::string& pngFile) {
    if (!GetRenderer().SavePng(pngFile))
        throw CommandError("the picture was not saved");
}

PlayStats Driver::Stats() {
    // The first frame with a new sprite or mesh also loads it, which is not what drawing costs.
    GetRenderer().DrawOffscreen();
    const FrameStats frame = GetRenderer().DrawOffscreen();
    PlayStats stats{.triangles = frame.triangles, .drawCalls = frame.drawCalls, .drawMillis = frame.drawMs};
    RunningGame().GetEngine().GetScene().Root().ForEach(
        [&stats](const Object& object) { stats.objects += object.Parent() ? 1 : 0; });
    // Without steps since the last reset the mean stays 0, and nothing is divided by zero.
    if (timedSteps_ > 0)
        stats.stepMicros = stepTime_.count() / static_cast<double>(timedSteps_);
    timedSteps_ = 0;
    stepTime_ = {};
    return stats;
}

Renderer& Driver::GetRenderer() {
    RequireRunning();
    if (!screen_)
        screen_ = std::make_unique<Screen>(glm::ivec2(ScreenSize()), config.still);
    // A renderer that could not be made is not tried again, so later calls throw too.
    if (!screen_->renderer)
        throw CommandError("nothing can be drawn on this machine");
    return *screen_->renderer;
}

void Driver::RequireRunning() const {
    if (!run_)
        throw CommandError("the game is not running");
}

Game& Driver::RunningGame() {
    RequireRunning();
    return run_->game;
}

Vec2 Driver::ScreenSize() {
    const Engine& engine = RunningGame().GetEngine();
    return {engine.ScreenWidth(), engine.ScreenHeight()};
}

// Flips y, because the engine counts from the bottom: {0.4, 0.7} on a screen of 1000 by 2000 gives
// about (400, 600).
Vec2 Driver::ToPixels(Vec2 fractions) {
    if (!Rect{Vec2(0.0f), Vec2(1.0f)}.Contains(fractions))
        throw CommandError("fractions of the screen run from 0 to 1");
    return Vec2(fractions.x, 1.0f - fractions.y) * ScreenSize();
}

void Driver::Touch(Vec2 from, Vec2 to, int moves) {
    // Each event has a step to itself, and the game may quit in any of them.
    const auto send = [this](void (Input::*event)(Vec2), Vec2 point) {
        // Checked for each event, since the Step of the one before may have ended the run.
        if (!run_)
            return;
        (run_->game.GetEngine().GetInput().*event)(point);
        Step();
    };
    send(&Input::Press, from);
    // With 12 moves the points lie at 1/12, 2/12 and so on up to the end itself, so a drag takes
    // 14 steps with its press and release. A tap has no moves and takes two.
    for (int move = 1; move <= moves; ++move)
        send(&Input::Move, glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    send(&Input::Release, to);
}

} // namespace lapfield
