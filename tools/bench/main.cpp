// bench: what starting, stepping and drawing cost, with all eight worlds at their maximum.
// "Time" is what the player waits. "CPU" adds up all threads, the software rasteriser's among them; beside a
// worst stall it is that of the whole tour and means nothing.
#include "Costs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/Send.h"
#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Renderer.h"
#include "playtest/Driver.h"
#include "playtest/SampleSaves.h"
#include "playtest/SavedGame.h"
#include "world/PerWorld.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace lapfield;

namespace {

constexpr int OPENING_STEPS = Time::STEPS_PER_SECOND / 2;

/// Windows that the HUD's buttons open.
constexpr std::array WINDOWS{"FacilitiesWindow", "StationWindow", "SpinWindow", "SettingWindow", "BonusWindow"};

/// Reports the longest of the stalls it is shown, and names it.
class WorstStall {
public:
    explicit WorstStall(benchmark::State& state) : state_(state) {}

    void Measure(const std::string& name, const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (taken > worst_) {
            worst_ = taken;
            state_.SetLabel(name);
        }
    }

    void Report() { state_.SetIterationTime(worst_.count()); }

private:
    benchmark::State& state_;
    std::chrono::duration<double> worst_{};
};

/// With the graphics context, and with the loading window drawn at every step as the game draws it.
void FirstFrame(benchmark::State& state) {
    SavedGame game(EverythingBought());
    for ([[maybe_unused]] auto iteration : state) {
        game.Boot();
        while (!game.IsShown("Win_MainWindow"))
            game.Frame();
    }
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
}

/// An hour of play, with a frame drawn in the next world and the next window each minute.
void Memory(benchmark::State& state) {
    constexpr int MINUTES = 60;
    SavedGame game(EverythingBought());
    game.Start();
    for ([[maybe_unused]] auto iteration : state) {
        for (int minute = 1; minute <= MINUTES; ++minute) {
            game.CloseDialogs();
            Send::SendMsg<SendType::ChooseStation>(minute % WORLD_COUNT);
            game.Open(WINDOWS[minute % WINDOWS.size()]);
            game.Wait(60.0);
            game.Frame();
            if (minute % (MINUTES / 3) == 0)
                state.counters[fmt::format("MB_by_minute_{}", minute)] = PeakResidentMegabytes();
        }
    }
}

void Step(benchmark::State& state, const StoredValues& save) {
    SavedGame game(save);
    game.WarmUp();
    for ([[maybe_unused]] auto iteration : state)
        game.Step();
}

/// The counts are those of the fullest frame.
void DrawFrames(benchmark::State& state, SavedGame& game) {
    state.counters["objects"] = game.Stats().objects;
    FrameStats most;
    for ([[maybe_unused]] auto iteration : state) {
        const FrameStats frame = game.Frame();
        most.triangles = std::max(most.triangles, frame.triangles);
        most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
    }
    state.counters["triangles"] = most.triangles;
    state.counters["draw_calls"] = most.drawCalls;
}

void WorldFrame(benchmark::State& state) {
    SavedGame game(EverythingBought(static_cast<int>(state.range())));
    game.WarmUp();
    game.CloseDialogs();
    DrawFrames(state, game);
}

void WindowFrame(benchmark::State& state, const char* button) {
    SavedGame game(EverythingBought());
    game.WarmUp();
    game.CloseDialogs();
    game.Tap(button);
    game.Wait(2.0);
    DrawFrames(state, game);
}

/// The first visit to a world, up to the end of its first frame.
void WorstWorldSwitch(benchmark::State& state) {
    SavedGame game(EverythingBought());
    game.WarmUp();
    game.Frame();
    WorstStall stall(state);
    for ([[maybe_unused]] auto iteration : state) {
        for (int world = 1; world < WORLD_COUNT; ++world) {
            stall.Measure(fmt::format("world {}", world), [&] {
                Send::SendMsg<SendType::ChooseStation>(world);
                game.Frame();
            });
            game.Wait(2.0);
            game.Frame();
        }
        stall.Report();
    }
}

/// The longest frame while a window opens for the first time.
void WorstWindowOpening(benchmark::State& state) {
    SavedGame game(EverythingBought());
    game.WarmUp();
    WorstStall stall(state);
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* window : WINDOWS) {
            game.CloseDialogs();
            game.Frame();
            for (int step = 0; step < OPENING_STEPS; ++step) {
                stall.Measure(window, [&] {
                    if (step == 0)
                        game.Open(window);
                    game.Frame();
                });
            }
        }
        stall.Report();
    }
}

void Timed(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void Once(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The start comes first, while the graphics driver is still cold, and the memory before other runs can raise its peak.
// The counts are fixed, so that every run measures the same stretch of the same game.
BENCHMARK(FirstFrame)->Apply(Timed)->Iterations(1);
BENCHMARK(Memory)->Apply(Timed)->Iterations(1);
BENCHMARK_CAPTURE(Step, Fresh, {})->Apply(Timed)->Iterations(36'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Step, Maximum, EverythingBought())->Apply(Timed)->Iterations(36'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldFrame)->Apply(Timed)->Iterations(120)->DenseRange(0, WORLD_COUNT - 1);
BENCHMARK_CAPTURE(WindowFrame, Showroom, "TopPanel/btnNewCar")->Apply(Timed)->Iterations(120);
BENCHMARK_CAPTURE(WindowFrame, WorldList, "btnWorld")->Apply(Timed)->Iterations(120);
BENCHMARK(WorstWorldSwitch)->Apply(Once);
BENCHMARK(WorstWindowOpening)->Apply(Once);

/// The table again in a process of its own, with eight rasteriser threads.
bool PrintTableWithEightThreads() {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        setenv("LP_NUM_THREADS", "8", 1);
        char table[] = "--table";
        char* arguments[] = {table, table, nullptr};
        execv("/proc/self/exe", arguments);
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    Log::SetPrintLevel(Log::Level::Warning);
    // With --table, only the frame's table is printed, for the threads that the environment sets; with --stalls, only
    // the longest stalls.
    if (argc == 2 && std::strcmp(argv[1], "--stalls") == 0) {
        PrintStalls();
        return EXIT_SUCCESS;
    }
    const bool onlyTable = argc == 2 && std::strcmp(argv[1], "--table") == 0;
    if (!onlyTable) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return EXIT_FAILURE;
    }
    try {
        if (!onlyTable)
            benchmark::RunSpecifiedBenchmarks();
        PrintFrameTable();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    if (!onlyTable) {
        benchmark::Shutdown();
        if (!std::getenv("LP_NUM_THREADS") && !PrintTableWithEightThreads())
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
