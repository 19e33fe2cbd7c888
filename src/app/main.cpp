// lapfield: the game in a window.
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "platform/CrashReport.h"
#include "platform/CurlHttp.h"
#include "platform/EventFile.h"
#include "platform/FramePacer.h"
#include "platform/GameFolders.h"
#include "platform/GameWindow.h"
#include "platform/HouseAds.h"
#include "platform/SdlAudio.h"
#include "platform/SdlSystem.h"
#include "platform/SystemClock.h"
#include "platform/save/SqliteSave.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>
#include <stdexcept>

using namespace lapfield;

namespace {

using RealTime = std::chrono::steady_clock;

void StayAway(Game& game, GameWindow& window, SdlAudio& audio) {
    game.Leave();
    audio.Suspend();
    while (window.IsAway() && !window.QuitRequested())
        window.HandleEvents(game.GetEngine().GetInput());
    if (window.QuitRequested())
        return;
    audio.Resume();
    game.Return();
}

void RunFrames(Game& game, GameWindow& window, SdlAudio& audio) {
    Engine& engine = game.GetEngine();
    FramePacer pacer(RealTime::now());
    while (!window.QuitRequested() && !engine.QuitRequested()) {
        if (window.IsAway()) {
            StayAway(game, window, audio);
            pacer = FramePacer(RealTime::now());
            continue;
        }
        const Viewport picture = window.Picture();
        if (picture.width != engine.ScreenWidth() || picture.height != engine.ScreenHeight())
            engine.SetScreenSize(picture.width, picture.height);
        for (int steps = pacer.TakeSteps(RealTime::now()); steps > 0 && !engine.QuitRequested(); --steps)
            game.Step();
        window.Draw();
        std::this_thread::sleep_until(pacer.NextStep());
        window.HandleEvents(engine.GetInput());
    }
}

/// False when progress could not be saved at the end, which the save has logged.
bool Play(const GameOptions& options) {
    const std::string assetFolder = FindAssetFolder();
    const std::string dataFolder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
    // Before the save, whose reading and repair may meet a fault too.
    InstallCrashReport(dataFolder);
    SqliteSave save(dataFolder);
    // After the save, which refuses a second game on the folder.
    NoteCrashReports(dataFolder);
    GameWindow window(options.size);
    window.SetIcon(assetFolder + "/Atlas/UI/iconCar.svg");
    SystemClock clock;
    SdlAudio audio;
    CurlHttp http;
    EventFile events(dataFolder);
    SdlSystem system(options.language.value_or(PreferredLanguage()));
    HouseAds ads(true);

    const EngineConfig engine{.assetFolders = {assetFolder},
                              .screenWidth = window.Picture().width,
                              .screenHeight = window.Picture().height,
                              .seed = std::random_device()()};
    Game game({engine, options.remoteConfigUrl, options.debug}, {clock, save, audio, http, events, system, ads});
    RunFrames(game, window, audio);
    game.Quit();
    save.Flush();
    return !save.IsBehind();
}

} // namespace

int main(int argc, char** argv) try {
    // A closed pipe, be it the log's reader gone or a server that hung up, is an error to handle where it happens.
    std::signal(SIGPIPE, SIG_IGN);
    // A save past the file size limit fails like one on a full disk, and is told as such.
    std::signal(SIGXFSZ, SIG_IGN);
    GameOptions options;
    CLI::App commandLine("Lapfield, an idle racetrack tycoon.", "lapfield");
    AddGameOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (!Play(options))
            return EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        // Whoever gave options has a terminal, or is a script that a message box would hold up.
        if (argc == 1)
            GameWindow::ShowFailure(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
