// playtest: runs a script of taps and questions against the real game.
#include "engine/core/Log.h"
#include "platform/SdlSystem.h"
#include "platform/SystemClock.h"
#include "playtest/Driver.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Script.h"
#include "playtest/TempFolder.h"

#include <CLI/CLI.hpp>

using namespace lapfield;

namespace {

/// The end of the year 9999.
constexpr std::int64_t LATEST_TIME = 253'402'300'799;

// The footer of the help text. It has to be kept in step with the two command tables in
// Script.cpp.
constexpr const char* COMMANDS = R"(Commands, one a line:
  wait S                      S seconds of play
  tap PATH | tap X Y          at an object's centre, or at fractions of the screen from the top left
  drag X1 Y1 X2 Y2
  away S | restart S          leave and return, or quit and start again, S seconds later
  open NAME                   the window of that class
  windows                     the open windows, in opening order
  text PATH                   a label's text
  tree [PATH]                 the shown objects: path, left, top, width, height
  get KEY                     the stored value, or "none"
  shot FILE                   a PNG of the screen
  stats                       counts and timings as JSON
A PATH matches the shown objects whose slash path ends with it; PATH[2] is the third match.)";

void Play(const DriverConfig& config, const std::string& scriptFile) {
    std::ifstream script(scriptFile);
    // Without a file name the stream has failed to open as well, but then it is not used: the
    // script comes from standard input.
    if (!scriptFile.empty() && !script)
        throw CommandError(scriptFile + " cannot be read");

    // Declared before the driver and so destroyed after it: the folder is still there while the
    // driver is torn down.
    std::optional<TempFolder> freshData;
    Driver driver;
    driver.config = config;
    // The temporary folder is made only when no data folder was given. A given one is used as it
    // is and keeps its contents afterwards.
    if (config.dataDir.empty())
        driver.config.dataDir = freshData.emplace().Path();
    if (!config.language)
        driver.config.language = PreferredLanguage();
    driver.Start();
    RunScript(driver, scriptFile.empty() ? std::cin : script, std::cout);
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) try {
    DriverConfig config;
    // Set before the options are parsed, so it is the default that --now replaces. The clock gives
    // milliseconds, and the division drops the fraction of a second.
    config.now = SystemClock().NowMillis() / 1000;
    std::string scriptFile;

    CLI::App commandLine("Plays Lapfield from a script, on a simulated clock and without a display.", "playtest");
    AddGameOptions(commandLine, config);
    commandLine.add_option("--seed", config.seed, "Seed of all chance")->type_name("N");
    commandLine.add_option("--now", config.now, "The time at the start")
        ->option_text("UNIX_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, LATEST_TIME));
    commandLine.add_flag("--no-ads", config.noAds, "No ad ever loads");
    commandLine.add_option("SCRIPT", scriptFile, "In place of standard input")->check(CLI::ExistingFile);
    commandLine.footer(COMMANDS);
    // This macro returns from main by itself, both for a bad option and for --help, so nothing
    // below runs in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    // Has to exist before Play starts, as it is asked for the exit code once the script is over.
    const ErrorWatch errors;
    Play(config, scriptFile);
    return errors.ExitCode();
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
