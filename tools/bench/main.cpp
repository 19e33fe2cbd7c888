// bench: what a step and a drawn frame cost, in a fresh game and with all eight worlds at their maximum.
#include "engine/core/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/save/SqliteSave.h"
#include "playtest/Driver.h"
#include "playtest/SampleSaves.h"
#include "playtest/TempFolder.h"

#include <benchmark/benchmark.h>

using namespace lapfield;

namespace {

/// Long enough for the queues to fill and the cars to spread over their tracks.
constexpr double WARM_UP_SECONDS = 60.0;

StoredValues FreshGame() {
    return {};
}

struct WarmGame {
    explicit WarmGame(StoredValues save) {
        SqliteSave(data.Path()).Commit({.values = std::move(save)});
        driver.config.dataDir = data.Path();
        driver.Start();
        driver.Wait(WARM_UP_SECONDS);
    }

    TempFolder data;
    Driver driver;
};

void Step(benchmark::State& state, StoredValues (*save)()) {
    WarmGame game(save());
    for ([[maybe_unused]] auto iteration : state)
        game.driver.Step();
}

void Frame(benchmark::State& state, StoredValues (*save)()) {
    WarmGame game(save());
    const PlayStats stats = game.driver.Stats();
    for ([[maybe_unused]] auto iteration : state) {
        game.driver.Step();
        game.driver.GetRenderer().DrawOffscreen();
    }
    state.counters["objects"] = stats.objects;
    state.counters["triangles"] = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
}

// Fixed counts, so that every run measures the same stretch of the same game.
BENCHMARK_CAPTURE(Step, Fresh, FreshGame)->Iterations(36'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Step, EightWorlds, EightFullWorlds)->Iterations(36'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Fresh, FreshGame)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, EightWorlds, EightFullWorlds)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetPrintLevel(Log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
