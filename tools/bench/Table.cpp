#include "Costs.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/GlowEffect.h"
#include "engine/scene/Scene.h"
#include "framework/core/Send.h"
#include "platform/FramePacer.h"
#include "platform/graphics/Renderer.h"
#include "playtest/SampleSaves.h"
#include "playtest/SavedGame.h"
#include "world/PerWorld.h"
#include "world/stations/WorldInfo.h"
#include "world/stations/WorldMgr.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace lapfield {
namespace {

constexpr glm::ivec2 PHONE{750, 1334};
constexpr int FLOOR_FRAMES = 120;
constexpr int WORLD_FRAMES = 120;

/// Pictures and meshes load with a world's first frames, which is not what drawing it costs.
constexpr int UNTIMED_FRAMES = 20;

/// A minute of play at thirty frames a second.
constexpr int STEPS_PER_PLAYED_FRAME = 2;
constexpr int PLAYED_FRAMES = 60 * Time::STEPS_PER_SECOND / STEPS_PER_PLAYED_FRAME;

/// How long a window takes to open, and a world to settle after a switch, at a frame a step.
constexpr int OPENING_FRAMES = Time::STEPS_PER_SECOND / 2;
constexpr int SWITCH_FRAMES = Time::STEPS_PER_SECOND / 4;
constexpr int STALL_TRIALS = 2;

constexpr int MEASURED_STEPS = 60 * Time::STEPS_PER_SECOND;

/// How long the game and the floor are each paced at the cap.
constexpr double CAP_SECONDS = 8.0;

double Milliseconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ThreadCpu() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return Milliseconds(time);
}

double ProcessCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Megabytes of a line of /proc/self/status, such as "VmRSS".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::strtod(line.c_str() + field.size() + 1, nullptr) * 1024.0 / 1e6;
    }
    return 0.0;
}

/// A game at its maximum on a phone's screen, shown as the game shows it: drawn into the window, which is swapped.
class Played : public SavedGame {
public:
    explicit Played(int world, StillDrawing still = StillDrawing::WhereItPays) : SavedGame(EverythingBought(world)) {
        config.size = PHONE;
        config.still = still;
    }

    /// Steps, then draws and shows a frame, and waits for the picture. Only the drawing is measured unless told.
    FrameCost Frame(int steps = 1, bool measureSteps = false) {
        std::optional<CostMeter> meter;
        if (measureSteps)
            meter.emplace();
        Step(steps);
        if (!meter)
            meter.emplace();
        GetRenderer().Draw({0, 0, PHONE.x, PHONE.y});
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        glFinish();
        return meter->Stop();
    }

    [[nodiscard]] std::vector<FrameCost> Frames(int count) {
        std::vector<FrameCost> costs;
        costs.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int frame = 0; frame < count; ++frame)
            costs.push_back(Frame());
        return costs;
    }

    [[nodiscard]] static bool Glows() {
        bool glows = false;
        Engine::Get().GetScene().Root().ForEach([&glows](const Object& object) {
            const auto* glow = object.Get<GlowEffect>();
            glows = glows || (glow && glow->IsEnabled());
        });
        return glows;
    }
};

/// The worst frame after each cause, such as a window opening, in each of a few trials. A trial's worst frame may be
/// one in which the machine was busy with something else; the least of the trials' is the cause's own.
class Stalls {
public:
    void Measure(const std::string& cause, Played& game, int frames, const std::function<void()>& start) {
        double worst = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            const CostMeter meter;
            if (frame == 0)
                start();
            static_cast<void>(game.Frame(1, true));
            worst = std::max(worst, meter.Stop().wall);
        }
        trials_[cause].push_back(worst);
    }

    /// The causes with the longest stalls, longest first.
    [[nodiscard]] std::string Worst(std::size_t count) const {
        std::vector<std::pair<double, std::string>> stalls;
        for (const auto& [cause, worst] : trials_)
            stalls.emplace_back(std::ranges::min(worst), cause);
        std::ranges::sort(stalls, std::greater{});
        std::string text;
        for (std::size_t i = 0; i < std::min(count, stalls.size()); ++i)
            text += fmt::format("{}{:.1f} ms {}", i == 0 ? "" : ", ", stalls[i].first, stalls[i].second);
        return text;
    }

private:
    std::map<std::string, std::vector<double>> trials_;
};

void PrintRatios(std::string_view name, const CostSummary& frame, const CostSummary& floor) {
    fmt::print("  {:<22} {:>8.2f} {:>6.2f}x {:>8.2f} {:>6.2f}x {:>9.3f}\n", name, frame.median.wall,
               frame.median.wall / floor.median.wall, frame.mean.cpu, frame.mean.cpu / floor.mean.cpu,
               frame.median.mainThreadCpu);
}

} // namespace

CostMeter::CostMeter() : wall_(std::chrono::steady_clock::now()), cpu_(ProcessCpu()), mainThreadCpu_(ThreadCpu()) {}

FrameCost CostMeter::Stop() const {
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wall_;
    return {wall.count(), ProcessCpu() - cpu_, ThreadCpu() - mainThreadCpu_};
}

double CoresAtCap(double seconds, const std::function<void(int steps)>& frame) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    FramePacer pacer(Clock::now());
    const CostMeter meter;
    while (Clock::now() < end) {
        frame(pacer.TakeSteps(Clock::now()));
        std::this_thread::sleep_until(pacer.NextStep());
    }
    const FrameCost cost = meter.Stop();
    return cost.cpu / cost.wall;
}

CostSummary Summarise(std::vector<FrameCost> costs) {
    CostSummary summary;
    if (costs.empty())
        return summary;
    const auto middle = [&costs](double FrameCost::*field) {
        std::vector<double> values;
        values.reserve(costs.size());
        for (const FrameCost& cost : costs)
            values.push_back(cost.*field);
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    for (double FrameCost::*field : {&FrameCost::wall, &FrameCost::cpu, &FrameCost::mainThreadCpu}) {
        summary.median.*field = middle(field);
        double sum = 0.0;
        for (const FrameCost& cost : costs) {
            summary.slowest.*field = std::max(summary.slowest.*field, cost.*field);
            sum += cost.*field;
        }
        summary.mean.*field = sum / static_cast<double>(costs.size());
    }
    return summary;
}

namespace {

/// Visits every world for the first time, then opens the showroom and every window for the first time. Gives the
/// megabytes resident at the end.
double MeasureStalls(Stalls& openings, Stalls& switches) {
    Played game(0);
    game.WarmUp();
    game.CloseDialogs();
    static_cast<void>(game.Frames(UNTIMED_FRAMES));
    for (int world = 1; world < WORLD_COUNT; ++world) {
        switches.Measure(fmt::format("world {}", world), game, SWITCH_FRAMES,
                         [world] { Send::SendMsg<SendType::ChooseStation>(world); });
        game.CloseDialogs();
    }
    Send::SendMsg<SendType::ChooseStation>(0);
    game.Wait(1.0);
    game.CloseDialogs();
    static_cast<void>(game.Frames(UNTIMED_FRAMES));
    openings.Measure("showroom", game, OPENING_FRAMES, [&game] { game.Tap("TopPanel/btnNewCar"); });
    for (const char* window : WINDOW_CLASSES) {
        game.CloseDialogs();
        static_cast<void>(game.Frames(2));
        try {
            openings.Measure(window, game, OPENING_FRAMES, [&game, window] { game.Open(window); });
        } catch (const CommandError& error) {
            fmt::print("  {}: {}\n", window, error.what());
        }
    }
    return StatusMegabytes("VmRSS");
}

} // namespace

void PrintStalls() {
    Stalls openings;
    Stalls switches;
    for (int trial = 0; trial < STALL_TRIALS; ++trial)
        static_cast<void>(MeasureStalls(openings, switches));
    fmt::print("worst first openings (least of {} trials): {}\n", STALL_TRIALS, openings.Worst(5));
    fmt::print("worst first switches (least of {} trials): {}\n", STALL_TRIALS, switches.Worst(5));
}

void PrintFrameTable() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    fmt::print("\nFrames at {}x{}, {} rasteriser threads; eight worlds at their maximum\n", PHONE.x, PHONE.y,
               threads ? threads : "all");

    // A cold start comes first, as on a phone.
    double firstFrame = 0.0;
    double toPlay = 0.0;
    {
        Played game(0);
        const CostMeter meter;
        game.Boot();
        static_cast<void>(game.Frame());
        firstFrame = meter.Stop().wall;
        while (!game.IsShown("Win_MainWindow"))
            game.Frame();
        toPlay = meter.Stop().wall;
    }

    const FloorCosts floorCosts = MeasureFloor(FLOOR_FRAMES, CAP_SECONDS);
    const CostSummary& floor = floorCosts.frame;
    fmt::print("  {:<22} {:>8} {:>7} {:>8} {:>7} {:>9}\n", "", "wall ms", "floor", "CPU ms", "floor", "main CPU");
    PrintRatios("floor", floor, floor);
    // A GPU draws the still scene each frame, where a software rasteriser starts from the picture kept of it.
    for (const StillDrawing still : {StillDrawing::WhereItPays, StillDrawing::Redrawn}) {
        if (still == StillDrawing::Redrawn)
            fmt::print("  the still scene drawn each frame, as on a GPU:\n");
        for (int world = 0; world < WORLD_COUNT; ++world) {
            Played game(world, still);
            game.WarmUp();
            game.CloseDialogs();
            static_cast<void>(game.Frames(UNTIMED_FRAMES));
            const CostSummary frame = Summarise(game.Frames(WORLD_FRAMES));
            const WorldInfo* info = WorldMgr::Instance().GetWorldInfo(world);
            PrintRatios(
                fmt::format("{} {}{}", world, info ? info->GetWorldName() : "", Played::Glows() ? " (glow)" : ""),
                frame, floor);
        }
    }

    CostSummary played;
    double played99 = 0.0; ///< The frame that only one in a hundred is slower than.
    {
        Played game(0);
        game.WarmUp();
        game.CloseDialogs();
        static_cast<void>(game.Frames(UNTIMED_FRAMES));
        std::vector<FrameCost> costs;
        costs.reserve(static_cast<std::size_t>(PLAYED_FRAMES));
        for (int frame = 0; frame < PLAYED_FRAMES; ++frame)
            costs.push_back(game.Frame(STEPS_PER_PLAYED_FRAME, true));
        std::vector<double> walls;
        walls.reserve(costs.size());
        for (const FrameCost& cost : costs)
            walls.push_back(cost.wall);
        std::ranges::sort(walls);
        played99 = walls[walls.size() * 99 / 100];
        played = Summarise(std::move(costs));
    }

    // As the window program shows the game: the steps that fell due, a frame drawn into the window and swapped, a
    // sleep.
    double coresAtCap = 0.0;
    {
        Played game(0);
        game.WarmUp();
        game.CloseDialogs();
        static_cast<void>(game.Frames(UNTIMED_FRAMES));
        coresAtCap = CoresAtCap(CAP_SECONDS, [&game](int steps) {
            game.Step(steps);
            game.GetRenderer().Draw({0, 0, PHONE.x, PHONE.y});
            SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        });
    }

    Stalls openings;
    Stalls switches;
    double resident = 0.0;
    for (int trial = 0; trial < STALL_TRIALS; ++trial)
        resident = std::max(resident, MeasureStalls(openings, switches));

    double stepMicros = 0.0;
    {
        Played game(0);
        game.WarmUp();
        const auto start = std::chrono::steady_clock::now();
        game.Step(MEASURED_STEPS);
        const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
        stepMicros = taken.count() / MEASURED_STEPS;
    }

    fmt::print("  a minute of play: {} frames of {} steps, median {:.2f} ms, 99th percentile {:.2f} ms ({:.2f}x), "
               "slowest {:.2f} ms ({:.2f}x)\n",
               PLAYED_FRAMES, STEPS_PER_PLAYED_FRAME, played.median.wall, played99, played99 / played.median.wall,
               played.slowest.wall, played.slowest.wall / played.median.wall);
    fmt::print("  shown at the cap of {} frames a second: {:.3f} cores busy, the floor {:.3f} ({:.2f}x)\n",
               Time::STEPS_PER_SECOND, coresAtCap, floorCosts.coresAtCap, coresAtCap / floorCosts.coresAtCap);
    fmt::print("  worst first openings (least of {} trials): {}\n", STALL_TRIALS, openings.Worst(3));
    fmt::print("  worst first switches (least of {} trials): {}\n", STALL_TRIALS, switches.Worst(3));
    fmt::print("  first frame {:.0f} ms, play after {:.0f} ms; step {:.1f} us\n", firstFrame, toPlay, stepMicros);
    fmt::print("  memory after the tour of worlds and windows: VmRSS {:.0f} MB; peak of the run, VmHWM {:.0f} MB\n",
               resident, StatusMegabytes("VmHWM"));
}

} // namespace lapfield
