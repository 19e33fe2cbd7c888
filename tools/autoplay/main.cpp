// autoplay: lets the automatic player loose on a fresh install and prints how long everything takes.
#include "economy/level/GradeMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Driver.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Hints.h"
#include "playtest/Milestones.h"
#include "playtest/News.h"
#include "playtest/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace lapfield;

namespace {

struct Options {
    // Compared with the names that Milestones knows. A name that is never reached leaves
    // maxMinutes to end the run.
    std::string until = "Barbados";
    double maxMinutes = 6000.0;
    bool printsTouches = false;
    AutoPlayer::Habits habits;
    // Empty means no pictures, and Play then skips the search for new sights.
    std::string shotFolder;
};

// Hours, minutes and seconds, with the fraction cut off: 3725.9 gives 1:02:05. Hours do not wrap
// into days.
std::string Stamp(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// Differs whenever the screen shows something of another kind.
std::string Sight(Driver& driver) {
    // Each shown hand adds its parent's name to the window names, so a hand that moves to another
    // parent makes a new sight even while the windows stay the same.
    std::vector<std::string> parts = driver.Windows();
    for (const char* hand : {"hand", "Hand"}) {
        for (const Object* shown : driver.AllShown(hand))
            parts.push_back(shown->Parent()->Name());
    }
    return fmt::format("{}", fmt::join(parts, "+"));
}

void PrintHints(const Hints& hints) {
    double together = 0.0;
    for (const Hints::Crowd& crowd : hints.Crowds()) {
        together += crowd.to - crowd.from;
        fmt::print("{}  hands together for {:.0f} s: {}\n", Stamp(crowd.from), crowd.to - crowd.from,
                   fmt::join(crowd.hands, ", "));
    }
    int lit = 0;
    int litNoGold = 0;
    int litNothing = 0;
    int handNothing = 0;
    for (const Hints::Opening& opening : hints.Openings()) {
        // A video to take still counts as something. An opening with the red point lit and only a
        // video on offer raises lit and litNoGold, but not litNothing.
        const bool nothing = !opening.takeable.gold && !opening.takeable.video;
        lit += opening.lit ? 1 : 0;
        litNoGold += opening.lit && !opening.takeable.gold ? 1 : 0;
        litNothing += opening.lit && nothing ? 1 : 0;
        handNothing += opening.hand && nothing ? 1 : 0;
        // An opening with both a hand and a red point counts in both totals, but its line names
        // the hand alone.
        if (nothing && (opening.lit || opening.hand))
            fmt::print("{}  facilities opened by its {} with nothing to take\n", Stamp(opening.seconds),
                       opening.hand ? "hand" : "red point");
    }
    fmt::print("Hands together: {} times, {:.0f} s in all\n", hints.Crowds().size(), together);
    fmt::print("Facilities opened: {}, {} with the red point lit: {} of them with nothing that gold buys, {} with "
               "nothing to take; {} by a hand with nothing to take\n",
               hints.Openings().size(), lit, litNoGold, litNothing, handNothing);
}

void Play(const DriverConfig& config, const Options& options) {
    // Declared before the driver and so destroyed after it: the folder must outlast the game that
    // keeps its data there. It stays empty when the caller names a data folder.
    std::optional<TempFolder> freshData;
    Driver driver;
    driver.config = config;
    if (config.dataDir.empty())
        driver.config.dataDir = freshData.emplace().Path();
    driver.Start();

    AutoPlayer player(driver, options.habits);
    Milestones milestones;
    News news;
    Hints hints;
    Pace pace;
    std::set<std::string> photographed;
    // The set lets each name through once, so a sight that returns is not taken again. The padded
    // seconds make the files sort by play time: a sight at 75.4 s starts with 00075.
    const auto photograph = [&](const std::string& name) {
        if (!options.shotFolder.empty() && photographed.insert(name).second)
            driver.Shot(fmt::format("{}/{:05.0f} {}.png", options.shotFolder, driver.SecondsPlayed(), name));
    };
    // Both limits are tested between turns only, so the last turn may run past maxMinutes.
    while (!milestones.Has(options.until) && driver.SecondsPlayed() < options.maxMinutes * 60.0) {
        // Taken before the turn, so a touch bears the time at which its turn began; milestones
        // below are stamped after it.
        const std::string stamp = Stamp(driver.SecondsPlayed());
        // Look must come before TakeTurn, to see the screen that the player is about to act on.
        // Touched then reports what came of it, even when that is an empty string.
        hints.Look(driver.SecondsPlayed());
        const std::string touched = player.TakeTurn();
        hints.Touched(touched);
        if (options.printsTouches && !touched.empty())
            fmt::print("{}    {}\n", stamp, touched);
        for (const std::string& milestone : milestones.Check())
            fmt::print("{}  level {:3}  {}\n", Stamp(driver.SecondsPlayed()), GradeMgr::Instance().CurGrade(),
                       milestone);
        for (const News::Item& item : news.Check(driver.SecondsPlayed())) {
            // Pace is fed from the news alone, with each item's own time, so the waits and the
            // busiest minute printed at the end leave touches and milestones out.
            pace.Note(item.seconds);
            fmt::print("{}  news       {}{}\n", Stamp(item.seconds), item.name,
                       item.needsHand && !item.hadHand ? "  (no hand)" : "");
        }
        if (options.shotFolder.empty())
            continue;
        photograph(Sight(driver));
        // The name stays the same for a whole minute, so the first turn that meets the condition
        // takes the picture: at 125 s it is "minute 2". A minute spent wholly under further
        // windows or a HouseAd gets none.
        if (driver.Windows().size() == 1 && !driver.IsShown("HouseAd"))
            photograph(fmt::format("minute {}", static_cast<int>(driver.SecondsPlayed() / 60.0)));
    }
    // Finish passes the end of play to the hints before PrintHints reads their crowds and
    // openings.
    hints.Finish(driver.SecondsPlayed());
    PrintHints(hints);
    const Pace::Wait wait = pace.LongestWait(driver.SecondsPlayed());
    const Pace::Crowd crowd = pace.BusiestMinute();
    fmt::print("Longest wait for news (a button, tab or hand, a model, a road or a world): {} from {} to {}\n",
               Stamp(wait.to - wait.from), Stamp(wait.from), Stamp(wait.to));
    fmt::print("Most news in 60 seconds: {} from {}\n", crowd.count, Stamp(crowd.from));
    fmt::print("Came without a hand: {}\n", news.Unannounced().size());
    driver.Quit();
}

} // namespace

// The try block spans the whole function, so an exception from the set-up or from play unwinds
// Play's driver and folder first, then ends as a logged error and a failing exit code.
int main(int argc, char** argv) try {
    DriverConfig config;
    Options options;

    CLI::App commandLine("Plays Lapfield by itself and prints the play time to each milestone.", "autoplay");
    AddGameOptions(commandLine, config);
    commandLine.add_option("--seed", config.seed, "Seed of all chance")->type_name("N");
    commandLine.add_flag("--no-ads", config.noAds, "No ad ever loads");
    commandLine.add_option("--until", options.until, "The milestone to stop at")->capture_default_str();
    commandLine.add_option("--minutes", options.maxMinutes, "Play time to stop at")->capture_default_str();
    commandLine.add_flag("--touches", options.printsTouches, "Print what is touched, too");
    commandLine.add_flag("--hints-only", options.habits.followsHints,
                         "Beside the upgrade bar and the level-up, press only what a hand or a red point shows");
    commandLine.add_option("--shots", options.shotFolder, "Folder for a picture of each minute and each new sight")
        ->check(CLI::ExistingDirectory);
    // Returns from main by itself on a bad option or a call for help, before any game starts.
    CLI11_PARSE(commandLine, argc, argv);

    // Made before Play so that it is there for the whole run. Its exit code becomes the program's,
    // even when play reaches its goal.
    const ErrorWatch errors;
    Play(config, options);
    return errors.ExitCode();
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
