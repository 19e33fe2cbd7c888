/*
 * Runs the built executable as a separate process against a private X server and a temporary data
 * folder, and judges it by its exit code, its log, its window and its save. Launch() starts it,
 * OnWindow() acts on its window through xdotool, and the Eventually helpers poll until a state is
 * reached, since the game runs at its own pace. Most tests first wait for a key in the save as the
 * sign that the game is up, then signal, hide, kill or starve it. The save is then read from
 * outside the game.
 */
#include "platform/save/SqliteSave.h"
#include "playtest/SampleSaves.h"
#include "support/LogWatch.h"
#include "support/Process.h"
#include "support/SavedValues.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

namespace lapfield {
namespace {

using testing::HasSubstr;

/// The real program in a real window, on an X server of its own and without an audio device.
class LapfieldProgram : public testing::Test {
protected:
    // With -displayfd the server picks a free display number and prints it with a newline once it
    // is ready. Waiting for the newline keeps a half-read number, such as 1 of 12, from being
    // used.
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server_.Output().ends_with('\n'); })) << server_.Errors();
        display = "DISPLAY=:" + std::string(Trim(server_.Output()));
    }

    // The game goes first, because it would lose its display if the server ended before it.
    void TearDown() override {
        game.reset();
        server_.Signal(SIGTERM);
        server_.ExitCode();
    }

    void Launch(std::vector<std::string> environment = {}, const std::vector<std::string>& options = {},
                std::optional<int> errorsTo = {}) {
        // The list is read as env reads its arguments: options and NAME=value pairs, then the
        // command. Callers' entries come after these defaults, so a second SDL_AUDIODRIVER or an
        // empty DISPLAY overrides the first.
        environment.insert(environment.begin(), {"--unset=WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=none"});
        // The program follows everything the caller gave, so a caller can also end its list with a
        // wrapping command that takes the program and its arguments as its own.
        environment.insert(environment.end(), {program, "--data-dir", data.Path(), "--language", "en"});
        environment.insert(environment.end(), options.begin(), options.end());
        // emplace() destroys the Process of an earlier launch before it makes the new one.
        game.emplace(std::move(environment), "", errorsTo);
    }

    /// What xdotool prints for a command on the game's window.
    std::string OnWindow(std::vector<std::string> command) {
        // The command that follows the search acts on the window found. The search is not limited
        // to visible windows, so it also finds the game's window after windowunmap.
        command.insert(command.begin(), {display, "xdotool", "search", "--name", "^Lapfield$"});
        Process xdotool(std::move(command));
        EXPECT_EQ(xdotool.ExitCode(), 0) << xdotool.Errors();
        return xdotool.Output();
    }

    // Reads the save anew at each try. It tells something about the running game only if the key
    // was not there before the launch, so tests that start from an older save wait for something
    // else.
    bool EventuallySaved(const std::string& key) {
        return Eventually([&] { return SavedValues(data).contains(key); });
    }

    bool EventuallySized(const std::string& size) {
        return Eventually([&] { return OnWindow({"getwindowgeometry"}).find(size) != std::string::npos; });
    }

    std::string program = Program("lapfield");
    // Declared before the game and so destroyed after it: the folder outlives the process that
    // writes to it.
    TempFolder data;
    std::string display;
    std::optional<Process> game;

private:
    // Without -noreset the server would reset itself whenever its last client leaves, as xdotool
    // does after each command. The 600 lines of this screen set the window sizes that the tests
    // expect.
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-noreset", "-nolisten", "tcp"}};
};

TEST_F(LapfieldProgram, PlaysInAWindowThatKeepsItsAspectAndSavesOnASignal) {
    Launch({"SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    EXPECT_TRUE(EventuallySized("310x552"));
    // The height is kept and the width follows the 9:16 shape: 400 * 9 / 16 = 225. The first size
    // fits it too, as 552 * 9 / 16 is 310.5.
    OnWindow({"windowsize", "310", "400"});
    EXPECT_TRUE(EventuallySized("225x400"));
    // The key must be missing here, or finding it after the signal would prove nothing.
    EXPECT_FALSE(SavedValues(data).contains("QUIT_GAME_RECORD"));

    game->Signal(SIGINT);
    EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
    EXPECT_TRUE(SavedValues(data).contains("QUIT_GAME_RECORD"));
    EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("error:")));
}

TEST_F(LapfieldProgram, PlaysOnWhenTheReaderOfItsLogGoesAndQuitsWithACleanSave) {
    std::array<int, 2> log{};
    // O_CLOEXEC keeps the game from inheriting the read end. If it held one, closing ours would
    // not leave the pipe without a reader.
    ASSERT_EQ(pipe2(log.data(), O_CLOEXEC), 0);
    Launch({}, {}, log[1]);
    // Only the game's copy of the write end is left, so the reads below see the end of the file if
    // the game dies, and fail instead of hanging.
    close(log[1]);
    // As `head -2` does: two lines, and the reader goes.
    for (int lines = 0; lines < 2;) {
        char letter = 0;
        // One byte at a time, so that nothing beyond the second line is taken from the pipe.
        ASSERT_EQ(read(log[0], &letter, 1), 1);
        lines += letter == '\n' ? 1 : 0;
    }
    close(log[0]);

    // Also stops when the game has ended, so a game killed by its broken log is reported at once
    // and not after the whole timeout.
    ASSERT_TRUE(Eventually([this] { return game->HasEnded() || SavedValues(data).contains("OpenTimeKey"); }));
    ASSERT_FALSE(game->HasEnded()) << "it ended with " << game->ExitCode();
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0);
    EXPECT_TRUE(SavedValues(data).contains("QUIT_GAME_RECORD"));
    // SQLite removes this file when the last connection closes properly, so one left behind would
    // mean that the save was not closed.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/save.db-wal"));
}

TEST_F(LapfieldProgram, PlaysOnWithItsLogToAPipeThatNobodyReadsAndQuitsAtOnceWithItsSave) {
    std::array<int, 2> log{};
    // Non-blocking, so that the loop that fills the pipe ends with an error once it is full, and
    // readAll() returns when it is empty. The write end alone is switched back to waiting before
    // the launch.
    ASSERT_EQ(pipe2(log.data(), O_CLOEXEC | O_NONBLOCK), 0);
    fcntl(log[1], F_SETPIPE_SZ, 4096);
    const std::string full(4096, 'x');
    while (write(log[1], full.data(), full.size()) > 0) {
    }
    // The game gets the pipe as it would from a shell, which waits.
    fcntl(log[1], F_SETFL, 0);
    // The pipe is already full, so the game's first log line finds no room. It must still get as
    // far as saving.
    Launch({}, {}, log[1]);
    close(log[1]);
    ASSERT_TRUE(Eventually([this] { return game->HasEnded() || SavedValues(data).contains("OpenTimeKey"); }));
    ASSERT_FALSE(game->HasEnded()) << "it ended with " << game->ExitCode();

    std::string printed;
    const auto readAll = [&] {
        std::array<char, 4096> part{};
        for (ssize_t got = 0; (got = read(log[0], part.data(), part.size())) > 0;)
            printed.append(part.data(), static_cast<std::size_t>(got));
    };
    // Takes out the filling and makes room, so that the lines the game has held back can be
    // written.
    readAll();
    // Timed from just before the signal: the log still to be written may not hold up the exit for
    // 3 seconds.
    const auto signalled = std::chrono::steady_clock::now();
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(3));
    EXPECT_TRUE(SavedValues(data).contains("QUIT_GAME_RECORD"));
    readAll();
    close(log[0]);
    // What the full pipe could not take then came out at the end.
    EXPECT_TRUE(printed.ends_with("\n") && printed.find("info: RefDataMgr Init End") != std::string::npos);
}

TEST_F(LapfieldProgram, AWideSizeBeyondTheDisplayGivesAPortraitWindowThatFits) {
    Launch({}, {"--size", "1920x1080"});
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    // The height is cut to the display's 600, and the width is three quarters of it, 450, instead
    // of the wide shape asked for.
    EXPECT_TRUE(EventuallySized("450x600"));
}

TEST_F(LapfieldProgram, RestsWhileHiddenAndKeepsTheTimeItWasLeftAt) {
    Launch();
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    OnWindow({"windowunmap"});
    // Hiding the window alone writes this key, with the game still running.
    ASSERT_TRUE(EventuallySaved("QUIT_GAME_RECORD"));
    const StoredValues whenLeft = SavedValues(data);

    const double cpuBefore = game->CpuSeconds();
    // The sleep is xdotool's own and lasts 2 s, so less than 0.1 s of CPU time means under 5% of
    // one core.
    OnWindow({"sleep", "2"});
    EXPECT_LT(game->CpuSeconds() - cpuBefore, 0.1);

    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
    // The quit comes later than the hiding, but must not replace the time stored then.
    EXPECT_EQ(SavedValues(data).at("QUIT_GAME_RECORD"), whenLeft.at("QUIT_GAME_RECORD"));
}

TEST_F(LapfieldProgram, WritesAgainASaveDeletedWhileItIsHidden) {
    Launch();
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    OnWindow({"windowunmap"});
    ASSERT_TRUE(EventuallySaved("QUIT_GAME_RECORD"));
    const StoredValues whenLeft = SavedValues(data);
    // Only the file is removed, while the game stays hidden. It has to put back every value, as
    // the whole map is compared.
    std::filesystem::remove(data.Path() + "/save.db");
    EXPECT_TRUE(Eventually([&] { return SavedValues(data) == whenLeft; }));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
}

TEST_F(LapfieldProgram, TakesClicksAfterComingBackAndLosesNothingToAKill) {
    // The temporary SqliteSave is destroyed at the end of this statement. One that lived on would
    // hold the folder, and the game would refuse to start as already running.
    SqliteSave(data.Path()).Commit({.values = {{"NUMBER_KEYCURRENT_NAME", "100"}}});
    Launch();
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    OnWindow({"windowunmap"});
    ASSERT_TRUE(EventuallySaved("QUIT_GAME_RECORD"));
    OnWindow({"windowmap", "--sync"});

    // The first upgrade button is in the middle of the bottom bar.
    ASSERT_TRUE(Eventually([this] {
        // 155 is half of the window's width of 310. The click is repeated at each try, because one
        // that comes before the window takes input again is lost.
        OnWindow({"mousemove", "--window", "%1", "155", "508", "click", "1"});
        return SavedValues(data).contains("BottomCarData0");
    }));
    // Ends the game without a signal that it could answer with a last save, so the purchase must
    // already be on the disk. The folder is opened again only after that.
    game.reset();
    EXPECT_TRUE(SqliteSave(data.Path()).Load().contains("BottomCarData0"));
}

/// NaN for a key that holds no number as its text.
double NumberIn(const StoredValues& save, const std::string& key) {
    // Any comparison with NaN is false, so a wait for more gold simply goes on while the key is
    // missing.
    const auto found = save.find(key);
    return found == save.end() ? NAN : ParseNumber<double>(std::get<std::string>(found->second)).value_or(NAN);
}

// The amount is stored as a number and a power of a thousand: 45 with units 2 is 45 * 1000^2 = 45
// million. Without the units key the power is 0 and the number stands as it is.
double GoldIn(const StoredValues& save) {
    const auto units = save.find("UNITS_KEYCURRENT_NAME");
    const std::int64_t power = units == save.end() ? 0 : std::get<std::int64_t>(units->second);
    return NumberIn(save, "NUMBER_KEYCURRENT_NAME") * std::pow(1000.0, power);
}

TEST_F(LapfieldProgram, KilledWhileItEarnsLeavesASoundSaveOfItsLastSecond) {
    const LogWatch log;
    SqliteSave(data.Path()).Commit({.values = EightFullWorlds()});
    std::mt19937 random(1);
    double gold = 1e6;
    // A busy machine may stall the game just before a kill, so only the soundness is asked of every one.
    for (int kills = 0, freshSaves = 0; freshSaves < 3; ++kills) {
        // The loop needs three saves that are at most a second old and allows twenty kills to get
        // them.
        ASSERT_LT(kills, 20) << "the save is stale";
        Launch();
        // Waits for gold above that of the previous round, so the save on the disk comes from this
        // run and not from the one killed before.
        ASSERT_TRUE(Eventually([&] { return GoldIn(SavedValues(data)) > gold * 1.001; })) << game->Errors();
        // Between 2.0 and 2.9 s, so that the kills fall at different points between two saves. The
        // fixed seed repeats the same waits in each run.
        OnWindow({"sleep", fmt::format("2.{}", random() % 10)});
        // Taken before the signal, so the time the process needs to end is not added to the age of
        // the save.
        const std::time_t killedAt = std::time(nullptr);
        game->Signal(SIGKILL);
        ASSERT_EQ(game->ExitCode(), 128 + SIGKILL) << game->Errors();
        EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("error:")));

        const StoredValues save = SqliteSave(data.Path()).Load();
        ASSERT_GT(GoldIn(save), gold);
        gold = GoldIn(save);
        // The kill time is in whole seconds: a kill at 1000 counts a save from 999 as fresh and
        // one from 998 as stale. A missing time is NaN and counts as stale.
        freshSaves += static_cast<double>(killedAt) - NumberIn(save, "LAST_PLAYED_TIME") <= 1.0 ? 1 : 0;
    }
}

TEST_F(LapfieldProgram, ASegfaultWhileItEarnsLeavesAReportASoundSaveAndAWarningAtTheNextStart) {
    // The game inherits this limit from the test process, so it has to be set before the launch,
    // and the crash leaves no core file.
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    SqliteSave(data.Path()).Commit({.values = EightFullWorlds()});
    const double gold = 1e6;
    Launch();
    // Gold above the seeded amount shows that the game has loaded, earned and saved before the
    // fault.
    ASSERT_TRUE(Eventually([&] { return GoldIn(SavedValues(data)) > gold * 1.001; })) << game->Errors();
    game->Signal(SIGSEGV);
    ASSERT_EQ(game->ExitCode(), 128 + SIGSEGV) << game->Errors();

    std::vector<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        if (entry.path().filename().string().starts_with("crash-"))
            reports.push_back(entry.path().string());
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports.front(), testing::MatchesRegex(".*/crash-[0-9]+\\.txt"));
    EXPECT_THAT(game->Errors(), HasSubstr("The report is " + reports.front()));
    const std::string report = data.Read(std::filesystem::path(reports.front()).filename().string());
    EXPECT_THAT(report, HasSubstr("Lapfield stopped on SIGSEGV"));
    EXPECT_THAT(report, testing::ContainsRegex("\nBacktrace:\n.*/lapfield\\("));
    EXPECT_THAT(report, testing::ContainsRegex("The last lines of the log:\n.*info: RefDataMgr Init End"));
    EXPECT_GT(GoldIn(SqliteSave(data.Path()).Load()), gold);

    const std::string warning = "warning: The game stopped unexpectedly last time; the report is " + reports.front();
    Launch();
    // The save already holds keys from the first run, so the log is what tells that this second
    // run has loaded.
    ASSERT_TRUE(Eventually([&] { return game->Errors().find("RefDataMgr Init End") != std::string::npos; }));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
    EXPECT_EQ(game->Errors().find(warning), game->Errors().rfind(warning));
}

TEST_F(LapfieldProgram, AFaultWhileItReadsTheSaveLeavesAReport) {
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    // A large save, whose backup at the start takes a while.
    StoredValues values;
    // 100,000 values of 500 bytes make about 50 MB, enough for the backup to be caught while it is
    // written.
    for (int key = 0; key < 100'000; ++key)
        values.emplace(fmt::format("key{}", key), std::string(500, 'x'));
    SqliteSave(data.Path()).Commit({.values = std::move(values)});
    const std::string backup = data.Path() + "/save.db.bak";
    // Any backup from the commit above goes, so the one seen below belongs to this start.
    std::filesystem::remove(backup);
    Launch();
    const auto isWritingTheBackup = [&] {
        std::error_code gone;
        // Each entry under fd is a link to a file the game has open. The error code takes the case
        // that the game or a descriptor is gone by the time it is looked at.
        for (const auto& open : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", game->Id()), gone)) {
            // Compares only the beginning, so a name that continues after .bak counts as well.
            if (std::filesystem::read_symlink(open.path(), gone).string().starts_with(backup))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(Eventually([&] { return game->HasEnded() || isWritingTheBackup(); })) << game->Errors();
    game->Signal(SIGSEGV);
    ASSERT_EQ(game->ExitCode(), 128 + SIGSEGV) << game->Errors();
    // The fault came before the game began to load its data, so the report cannot depend on
    // anything set up after that.
    EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("RefDataMgr Init Start")));
    EXPECT_THAT(game->Errors(), testing::ContainsRegex("Lapfield stopped on SIGSEGV.*The report is "));
}

std::string Contents(const std::string& path) {
    // A file that cannot be opened gives an empty string, which then fails the searches in it.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Width and height, from the header.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Starts as zeros, so a missing file gives 0 x 0 and matches no icon size.
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // PNG stores these numbers with the highest byte first: the bytes 0, 0, 1, 0 give 256. The
    // width is at offset 16 and the height at 20, after the signature and the first chunk's length
    // and type.
    const auto number = [&header](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {number(16), number(20)};
}

TEST_F(LapfieldProgram, InstalledItHasWhatDesktopsLookForAndStartsFromAnotherFolder) {
    const TempFolder prefix;
    const std::string buildFolder = std::filesystem::path(Program("lapfield")).parent_path();
    Process install({LAPFIELD_CMAKE, "--install", buildFolder, "--prefix", prefix.Path()});
    ASSERT_EQ(install.ExitCode(), 0) << install.Errors();

    const std::string share = prefix.Path() + "/share/";
    const std::vector<std::vector<std::string>> checks{
        {"desktop-file-validate", share + "applications/com.morvix.lapfield.desktop"},
        {"appstreamcli", "validate", "--no-net", share + "metainfo/com.morvix.lapfield.metainfo.xml"}};
    for (const auto& command : checks) {
        Process check(command);
        EXPECT_EQ(check.ExitCode(), 0) << command[0] << ": " << check.Output() << check.Errors();
    }
    for (const int size : {16, 32, 48, 64, 128, 256, 512}) {
        const auto icon = fmt::format("{}icons/hicolor/{}x{}/apps/com.morvix.lapfield.png", share, size, size);
        EXPECT_EQ(PngSize(icon), std::pair(size, size)) << icon;
    }
    EXPECT_TRUE(std::filesystem::exists(share + "icons/hicolor/scalable/apps/com.morvix.lapfield.svg"));

    // Launch() reads this member, so from here on the installed program runs and not the one in
    // the build folder.
    program = prefix.Path() + "/bin/lapfield";
    Process version({program, "--version"});
    EXPECT_EQ(version.ExitCode(), 0);
    const std::string metainfo = Contents(share + "metainfo/com.morvix.lapfield.metainfo.xml");
    std::smatch release;
    // The first release in the metainfo has to be the version that the program prints. The match
    // points into the metainfo string, which must therefore stay alive and unchanged while it is
    // used.
    ASSERT_TRUE(std::regex_search(metainfo, release, std::regex("<release version=\"([^\"]+)\""))) << metainfo;
    EXPECT_EQ(Trim(version.Output()), "Lapfield " + release[1].str());
    EXPECT_THAT(metainfo, HasSubstr("<binary>lapfield</binary>"));

    Launch();
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    // So that a dock shows the window under the entry's icon.
    std::smatch windowClass;
    const std::string entry = Contents(share + "applications/com.morvix.lapfield.desktop");
    ASSERT_TRUE(std::regex_search(entry, windowClass, std::regex("\nStartupWMClass=(.+)\n"))) << entry;
    // xdotool fails when no window matches, so its exit code is the answer.
    Process search({display, "xdotool", "search", "--class", "^" + windowClass[1].str() + "$"});
    EXPECT_EQ(search.ExitCode(), 0) << "no window of the class " << windowClass[1];
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
}

TEST_F(LapfieldProgram, SaysWhyItCannotStart) {
    const auto expectRefusal = [this](std::vector<std::string> environment, const char* reason) {
        Launch(std::move(environment));
        EXPECT_EQ(game->ExitCode(), 1) << game->Errors();
        EXPECT_THAT(game->Errors(), HasSubstr(reason));
    };
    // Launch() has already unset WAYLAND_DISPLAY, and without a runtime folder no Wayland socket
    // can be found either.
    expectRefusal({"DISPLAY=", "XDG_RUNTIME_DIR="}, "no display");
    // This driver needs no display, so the start gets past that check and fails at the graphics.
    expectRefusal({"SDL_VIDEODRIVER=dummy"}, "needs OpenGL ES 3.0");
    // Holds the data folder until the test ends. It is made after the other two cases, which would
    // otherwise meet a folder in use.
    const SqliteSave otherGame(data.Path());
    expectRefusal({}, "already running");
}

TEST_F(LapfieldProgram, TakesAnEmptyHomeOrDataFolderVariableForNone) {
    const TempFolder home;
    const std::string noFolder = "There is no folder for the save (neither XDG_DATA_HOME nor HOME is set). Choose one "
                                 "with --data-dir.";
    const struct {
        std::vector<std::string> environment;
        std::string error;
    } cases[] = {
        {{"--unset=HOME", "--unset=XDG_DATA_HOME"}, noFolder},
        {{"HOME=", "--unset=XDG_DATA_HOME"}, noFolder},
        {{"HOME=", "XDG_DATA_HOME="}, noFolder},
        // Where the save would be, and then no display to play on.
        {{"HOME=" + home.Path(), "XDG_DATA_HOME="}, "There is no display"},
    };
    for (const auto& [environment, error] : cases) {
        // Built by hand instead of through Launch(), which would pass --data-dir and leave the
        // variables without effect.
        std::vector<std::string> command = environment;
        command.insert(command.end(), {"DISPLAY=", "XDG_RUNTIME_DIR=", program, "--language", "en"});
        Process refused(command);
        EXPECT_EQ(refused.ExitCode(), 1) << refused.Errors();
        EXPECT_THAT(refused.Errors(), HasSubstr(error));
    }
    // The last case got as far as the missing display, and by then had made its folder under HOME.
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/.local/share/Morvix/Lapfield"));
}

TEST_F(LapfieldProgram, KeepsItsFolderWhenItIsRemovedAndSaysAtTheEndThatProgressWasNotSaved) {
    Launch();
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    std::filesystem::remove_all(data.Path());
    // The key went with the folder, so finding it again means that the game has made both anew.
    ASSERT_TRUE(EventuallySaved("OpenTimeKey")) << game->Errors();
    // The folder is a new one, but the running game must hold it as it held the first, so a second
    // game is refused.
    Process second({display, "SDL_AUDIODRIVER=none", program, "--data-dir", data.Path(), "--language", "en"});
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));

    // Another game takes a folder that comes in place of this one's.
    const TempFolder other;
    // The test plays the other game by holding a lock on the folder itself. The lock lasts until
    // the descriptor is closed, so that comes after the game has ended.
    const int otherGame = open(other.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    // The exchange is a single step, so there is no moment without a folder in which the game
    // could make its own again. From here on data.Path() names the locked folder.
    ASSERT_EQ(renameat2(AT_FDCWD, other.Path().c_str(), AT_FDCWD, data.Path().c_str(), RENAME_EXCHANGE), 0);
    ASSERT_TRUE(Eventually([this] { return game->Errors().find("another game has taken") != std::string::npos; }));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), 1);
    EXPECT_THAT(game->Errors(), HasSubstr("not saved"));
    // The game must not have written its save into the folder that the other one holds.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/save.db"));
    close(otherGame);
}

TEST_F(LapfieldProgram, NamesTheFontsItLookedForWhereNoneOpens) {
    // The fonts' folder is hidden behind an empty one, for the game alone.
    Process isolated({"unshare", "--map-root-user", "--mount", "true"});
    // Needs user and mount namespaces, which a system or a container may forbid, so it is tried
    // first on a command that does nothing.
    if (isolated.ExitCode() != 0)
        GTEST_SKIP() << "no mount namespace for a test here: " << isolated.Errors();
    const TempFolder empty;
    // Launch() puts the program and its arguments after this script, so the shell sees them as $0
    // and $@. With exec the game takes the place of the shell, and its exit code is the one read
    // below. The mount exists only in the new namespace.
    Launch({"unshare", "--map-root-user", "--mount", "sh", "-c",
            "mount --bind " + empty.Path() + " /usr/share/fonts && exec \"$0\" \"$@\""});
    EXPECT_EQ(game->ExitCode(), 1) << game->Errors();
    EXPECT_THAT(game->Errors(), HasSubstr("needs its fonts, and found none of "
                                          "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf (of the package "
                                          "fonts-quicksand) or /usr/share/fonts/truetype/wqy/wqy-microhei.ttc (of the "
                                          "package fonts-wqy-microhei)"));
}

} // namespace
} // namespace lapfield
