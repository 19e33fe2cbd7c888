/*
 * Damages, locks and kills saves in temporary folders and checks which values the next start
 * finds. A SqliteSave holds its folder until it is destroyed and finishes writing what was
 * committed as it ends, so the braces and the one-line temporaries decide when a folder is free
 * and its files are complete. Flush does the waiting while a save stays open. Load goes through
 * the game's own opening, which may repair or restore; SavedValues tells what the files hold, even
 * while a save is open.
 */
#include "platform/save/SqliteSave.h"

#include "platform/StartupError.h"
#include "support/LogWatch.h"
#include "support/Process.h"
#include "support/SavedValues.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

namespace lapfield {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// The two differ in both values, so a mixture of an older and a newer save equals neither. The
// gold is text that looks like a number, and must stay text.
const StoredValues OLD{{"level", 1}, {"gold", "130"}};
const StoredValues NEW{{"level", 2}, {"gold", "45.5"}};

class SqliteSaveTest : public testing::Test {
protected:
    void Save(const StoredValues& values) { SqliteSave(data.Path()).Commit({.values = values}); }
    StoredValues Load() { return SqliteSave(data.Path()).Load(); }

    /// Leaves OLD in the backup and NEW in the save.
    void PlayTwice() {
        // The second opening finds OLD sound in the save and keeps it as the backup before NEW is
        // written.
        Save(OLD);
        Save(NEW);
    }

    /// Leaves NEW in the write-ahead log alone, as a killed game does.
    void CrashAfterWriting() {
        const TempFolder other;
        SqliteSave save(other.Path());
        save.Commit({.values = NEW});
        save.Flush();
        // Copied while the save is still open. Closing it would move the log into the file and
        // delete the log, and nothing of a crash would be left.
        for (const char* file : {"save.db", "save.db-wal"})
            data.Write(file, other.Read(file));
    }

    LogWatch log;
    TempFolder data;
    const fs::path path = data.Path() + "/save.db";
};

/// Takes away the right to write. Root is refused nothing, so for that long the process is nobody.
class ReadOnly {
public:
    explicit ReadOnly(std::string folder, fs::perms folderMode) : folder_(std::move(folder)) {
        // The modes change first, since the user nobody may not change files that belong to root.
        // For the same reason the destructor takes the rights back before it changes the modes
        // again.
        SetModes(fs::perms(0444), folderMode);
        EXPECT_TRUE(getuid() != 0 || seteuid(65534) == 0);
    }
    ~ReadOnly() {
        EXPECT_EQ(seteuid(getuid()), 0);
        SetModes(fs::perms(0644), fs::perms(0755));
    }

private:
    void SetModes(fs::perms fileMode, fs::perms folderMode) const {
        for (const auto& file : fs::directory_iterator(folder_))
            fs::permissions(file, fileMode);
        fs::permissions(folder_, folderMode);
    }

    std::string folder_;
};

TEST_F(SqliteSaveTest, KeepsValuesWithTheirTypesInAnyFolder) {
    const std::string folder = data.Path() + "/new 100%?#/存档";
    // The values show up a careless conversion: 2.0 into a whole number, "007" into 7, a quote
    // into the end of an SQL string. The folder does not exist yet, and %, ? and # have a meaning
    // in a file URI.
    const StoredValues values{{"int", INT64_MIN}, {"real", 2.0}, {"digits", "007"}, {"", ""}, {"it's", "금\n"}};
    SqliteSave(folder).Commit({.values = values});
    EXPECT_EQ(SqliteSave(folder).Load(), values);
}

TEST_F(SqliteSaveTest, WritesInOrderWithoutBeingAsked) {
    SqliteSave save(data.Path());
    save.Commit({.values = {{"wiped", 1}}});
    save.Commit({.deleteAllFirst = true, .values = OLD});
    save.Commit({.values = NEW});
    EXPECT_TRUE(Eventually([this] { return SavedValues(data) == NEW; }));
}

TEST_F(SqliteSaveTest, RefusesASecondGameUntilTheFirstHasEnded) {
    {
        SqliteSave first(data.Path());
        EXPECT_THAT([this] { Load(); }, testing::ThrowsMessage<StartupError>(HasSubstr("already running")));
        first.Commit({.values = NEW});
    }
    EXPECT_EQ(Load(), NEW);
}

/// Makes a save as another program might, by the SQL given.
void MakeSave(const fs::path& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(SqliteSaveTest, RepairsATableWhereAKeyHasManyRowsOrElseMovesItAside) {
    // The later rows win, level 2 and gold 45.5. The repair must also leave one row a key, as
    // level 3 is then to replace the 2 and not to stand beside it.
    MakeSave(path, "CREATE TABLE store(key, value);"
                   "INSERT INTO store VALUES('level', 1), ('gold', '130'), ('level', 2), ('gold', '45.5')");
    EXPECT_EQ(Load(), NEW);
    Save({{"level", 3}});
    EXPECT_EQ(Load(), (StoredValues{{"level", 3}, {"gold", "45.5"}}));
    EXPECT_EQ(log.Count("is repaired"), 1);

    // Without row numbers there is no telling which row is the newest.
    fs::remove(path);
    MakeSave(path, "CREATE TABLE store(key TEXT, value, PRIMARY KEY(key, value)) WITHOUT ROWID;"
                   "INSERT INTO store VALUES('level', 5), ('level', 4)");
    // These are the values of the last good save, from the backup, and not the 5 or 4 of the
    // strange table.
    EXPECT_EQ(Load(), (StoredValues{{"level", 3}, {"gold", "45.5"}}));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("cannot be read")));
    EXPECT_TRUE(fs::exists(data.Path() + "/save.db.damaged"));
}

TEST_F(SqliteSaveTest, MovesADamagedSaveAsideAndGoesOnFromTheBackup) {
    PlayTwice();
    const std::string sound = data.Read("save.db");
    // From an empty file to one that lacks just its last byte. Three of the six begin with the
    // sound first 4096 bytes, so the beginning alone does not give the damage away.
    const std::vector<std::string> damages{
        "",
        "not a database",
        std::string(sound.size(), 'x'),
        sound.substr(0, 4096),
        sound.substr(0, sound.size() - 1),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0'),
    };
    for (const std::string& damaged : damages) {
        data.Write("save.db", damaged);
        EXPECT_EQ(Load(), OLD) << damaged.size();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("cannot be read")));
        EXPECT_EQ(SavedValues(data), OLD);
    }
    // The five newest, newest first.
    for (std::size_t i = 0; i < 5; ++i) {
        // Six damages were set aside and five are kept. save.db.damaged holds damages[5],
        // save.db.damaged2 holds damages[4], and so on to save.db.damaged5 with damages[1]; the
        // empty file, the oldest, is gone.
        const std::string aside = i == 0 ? "save.db.damaged" : fmt::format("save.db.damaged{}", i + 1);
        EXPECT_EQ(data.Read(aside), damages[damages.size() - 1 - i]) << aside;
    }
    EXPECT_FALSE(fs::exists(data.Path() + "/save.db.damaged6"));
}

TEST_F(SqliteSaveTest, StartsAfreshOnlyWhenTheBackupIsLostToo) {
    PlayTwice();
    fs::remove(path);
    EXPECT_EQ(Load(), OLD);

    data.Write("save.db", "one");
    data.Write("save.db.bak", "two");
    EXPECT_EQ(Load(), StoredValues());
    EXPECT_EQ(log.TakeErrors().size(), 3u);
    Save(NEW);
    EXPECT_EQ(Load(), NEW);
    EXPECT_EQ(data.Read("save.db.damaged"), "one");
    EXPECT_EQ(data.Read("save.db.bak.damaged"), "two");
}

TEST_F(SqliteSaveTest, KeepsTheLogOfADamagedSaveOutOfTheRestoredOne) {
    PlayTwice();
    CrashAfterWriting();
    // Left beside the restored file, this log could be taken for its own and bring NEW's pages
    // into it. It has to move away together with the file it belongs to.
    const std::string writeAheadLog = data.Read("save.db-wal");
    data.Write("save.db", "");
    EXPECT_EQ(Load(), OLD);
    EXPECT_EQ(SavedValues(data), OLD);
    EXPECT_EQ(data.Read("save.db.damaged-wal"), writeAheadLog);
    log.TakeErrors();
}

TEST_F(SqliteSaveTest, PlaysOnAReadOnlySaveAndCatchesUpWhenItCan) {
    for (const auto folderMode : {fs::perms(0555), fs::perms(0777)}) {
        CrashAfterWriting();
        const std::string before = data.Read("save.db") + data.Read("save.db-wal");
        std::optional<ReadOnly> readOnly(std::in_place, data.Path(), folderMode);
        SqliteSave save(data.Path());
        EXPECT_EQ(save.Load(), NEW);
        save.Commit({.values = {{"level", 3}, {"gold", "1"}}});
        save.Flush();
        // Not flushed, and yet part of what is caught up on below: level 4 comes from here and
        // gold 1 from the commit before.
        save.Commit({.values = {{"level", 4}}});
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("save.db cannot be written")).Times(1));
        EXPECT_EQ(data.Read("save.db") + data.Read("save.db-wal"), before);
        EXPECT_EQ(save.Trouble(), SaveTrouble::ReadOnly);

        readOnly.reset();
        EXPECT_TRUE(Eventually([this] { return SavedValues(data) == StoredValues{{"level", 4}, {"gold", "1"}}; }));
        EXPECT_TRUE(Eventually([&save] { return save.Trouble() == SaveTrouble::None; }));
    }
}

TEST_F(SqliteSaveTest, WritesTheSaveAgainWholeWhenItIsLostWhilePlaying) {
    const TempFolder other;
    SqliteSave(other.Path()).Commit({.values = {{"other", 1}}});
    // The log holds the pages that writing over the file or cutting it short take away, so that nothing is lost there.
    struct Mishap {
        std::string name;
        bool loses;
        std::function<void(const TempFolder&)> befall;
    };
    const std::vector<Mishap> mishaps{
        {"deleted", true, [](const TempFolder& folder) { fs::remove(folder.Path() + "/save.db"); }},
        {"emptied", true, [](const TempFolder& folder) { fs::resize_file(folder.Path() + "/save.db", 0); }},
        {"cut short", false, [](const TempFolder& folder) { fs::resize_file(folder.Path() + "/save.db", 4096); }},
        {"overwritten", false, [&other](const TempFolder& folder) { folder.Write("save.db", other.Read("save.db")); }},
        {"replaced", true,
         [&other](const TempFolder& folder) {
             fs::copy_file(other.Path() + "/save.db", folder.Path() + "/save.new");
             fs::rename(folder.Path() + "/save.new", folder.Path() + "/save.db");
         }},
        {"log deleted", true, [](const TempFolder& folder) { fs::remove(folder.Path() + "/save.db-wal"); }},
        {"log emptied", true, [](const TempFolder& folder) { fs::resize_file(folder.Path() + "/save.db-wal", 0); }},
    };
    // The gold was written before the mishap and is not in the commit after it, so it is right
    // only if the save lost nothing or was written again whole.
    const StoredValues last{{"level", 3}, {"gold", "130"}};
    int told = 0;
    for (const auto& [mishap, loses, befall] : mishaps) {
        const TempFolder folder;
        {
            SqliteSave save(folder.Path());
            save.Commit({.values = OLD});
            save.Flush();
            befall(folder);
            save.Commit({.values = {{"level", 3}}});
            save.Flush();
            // What a game killed now would find.
            EXPECT_EQ(SavedValues(folder), last) << mishap;
        }
        EXPECT_EQ(SqliteSave(folder.Path()).Load(), last) << mishap;
        // The log is watched over all rounds, so the expected count grows with each mishap that
        // loses something.
        told += loses ? 1 : 0;
        EXPECT_EQ(log.Count("written again"), told) << mishap;
        // The file that came in its place is set aside with its contents, not written over.
        if (mishap == "replaced") {
            EXPECT_EQ(SavedValues(folder, "save.db.damaged"), (StoredValues{{"other", 1}}));
        }
    }

    // Leaving the game looks again, even with nothing new to write.
    {
        SqliteSave save(data.Path());
        save.Commit({.values = OLD});
        save.Flush();
        fs::remove(path);
    }
    EXPECT_EQ(Load(), OLD);
}

TEST_F(SqliteSaveTest, WritesAgainASaveDamagedWhileItCouldNotBeWritten) {
    Save(OLD);
    {
        std::optional<ReadOnly> readOnly(std::in_place, data.Path(), fs::perms(0777));
        SqliteSave save(data.Path());
        save.Commit({.values = NEW});
        save.Flush();
        readOnly.reset();
        // The first 16 bytes are SQLite's mark, so the file still passes for a database at a
        // glance. The rights must be back before this write, and it comes before the save ends,
        // which then has to notice the damage.
        data.Write("save.db", data.Read("save.db").substr(0, 16) + std::string(8192, 'x'));
    }
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("save.db cannot be written")).Times(1));
    EXPECT_EQ(Load(), NEW);
}

TEST_F(SqliteSaveTest, DoesNotTakeAFullDiskForDamage) {
    PlayTwice();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A size limit of 0 makes writing fail, much as a full disk would. The hard limit stays as it
    // was, so that the soft one can be raised again, and SIGXFSZ is ignored, as it would otherwise
    // end the process.
    const rlimit full{0, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    {
        // Ends while the limit holds, so that its last attempt fails too and the loss is logged.
        SqliteSave save(data.Path());
        EXPECT_EQ(save.Load(), NEW);
        save.Commit({.values = {{"level", 3}}});
        save.Flush();
        EXPECT_EQ(save.Trouble(), SaveTrouble::DiskFull);
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    // The backup, the save, and at the end that progress is not saved.
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("cannot be written")),
                                                 Contains(HasSubstr("not saved"))));
    EXPECT_EQ(SavedValues(data, "save.db.bak"), OLD);
    EXPECT_EQ(Load(), NEW);
}

/// For what the writer does of itself within about a second.
bool Soon(const std::function<bool()>& condition) {
    // Gives up after 300 waits of 10 ms, about 3 seconds, and then asks once more.
    for (int tries = 0; tries < 300 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST_F(SqliteSaveTest, KeepsAllThatWasWrittenWhenKilledWhileWritingAStruckSaveAgain) {
    for (const char* step : {"replacement written", "struck file set aside", "replacement in place"}) {
        const TempFolder folder;
        SqliteSave(folder.Path()).Commit({.values = OLD});
        // The kill has to strike another process than the test's own. No save is open at this
        // point, which matters because fork copies just the calling thread, without any writer.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static std::string stopAt;
            // Static, so that the callback can reach it without a capture.
            stopAt = step;
            SqliteSave::onRewriteStep = [](std::string_view name) {
                if (name == stopAt)
                    raise(SIGKILL);
            };
            SqliteSave save(folder.Path());
            save.Commit({.values = NEW});
            save.Flush();
            folder.Write("save.db", "struck");
            save.Commit({.values = {{"level", 3}}});
            save.Flush();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << step;
        // The change in hand when it was killed may be lost, as with any kill; nothing before it.
        EXPECT_EQ(SqliteSave(folder.Path()).Load(), NEW) << step;
        EXPECT_EQ(folder.Read("save.db.damaged"), "struck") << step;
        EXPECT_FALSE(fs::exists(folder.Path() + "/save.db.new")) << step;
    }
}

TEST_F(SqliteSaveTest, StopsWithNothingChangedWhenASoundSaveCannotBeRead) {
    PlayTwice();
    const auto files = [this] {
        std::map<std::string, std::string> found;
        for (const auto& file : fs::directory_iterator(data.Path()))
            found.emplace(file.path().filename(), data.Read(file.path().filename().string()));
        return found;
    };
    const auto before = files();
    const auto refused = [this](const char* reason) {
        EXPECT_THAT([this] { Load(); },
                    testing::ThrowsMessage<StartupError>(testing::AllOf(HasSubstr(path.string()), HasSubstr(reason))));
    };

    // As when another user copied it in. Root may read anything, so for that long the process is nobody.
    fs::permissions(path, fs::perms::none);
    fs::permissions(data.Path(), fs::perms::all);
    ASSERT_TRUE(getuid() != 0 || seteuid(65534) == 0);
    refused("Permission denied");
    // First the rights, then the modes: only the owner or root may change those.
    ASSERT_EQ(seteuid(getuid()), 0);
    fs::permissions(path, fs::perms(0644));
    fs::permissions(data.Path(), fs::perms(0700));

    // The folder's lock takes the last descriptor.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // dup gives the lowest free number. If 0 to 5 are taken it is 6, and a limit of 7 leaves room
    // for that one descriptor, which the lock takes before the save can be opened.
    const int lowest = dup(0);
    close(lowest);
    const rlimit few{static_cast<rlim_t>(lowest + 1), limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);
    refused("Too many open files");
    setrlimit(RLIMIT_NOFILE, &limit);

    EXPECT_EQ(files(), before);
    EXPECT_EQ(Load(), NEW);
}

TEST_F(SqliteSaveTest, TakesASaveThatIsOnlyTouchedOrCheckpointedForWhatItHolds) {
    {
        SqliteSave save(data.Path());
        for (int time = 0; time < 5; ++time) {
            save.Commit({.values = {{"level", time}, {"bulk", std::string(5000, 'a' + time)}}});
            save.Flush();
            // New times on unchanged contents must not be taken for a strike; each round sets them
            // further ahead.
            for (const char* file : {"/save.db", "/save.db-wal"})
                fs::last_write_time(data.Path() + file, fs::file_time_type::clock::now() + std::chrono::hours(time));
            save.Flush();
            // Another program copies the log into the file, and the game looks at the file before that program ends,
            // which would delete the log if it took itself for the last to use it.
            const pid_t reader = fork();
            ASSERT_GE(reader, 0);
            if (reader == 0) {
                sqlite3* database = nullptr;
                const bool done =
                    sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                    sqlite3_exec(database, "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr) == SQLITE_OK;
                // Holds the database open for 300 ms, so that the game's look after 100 ms falls
                // between the checkpoint and the close.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                sqlite3_close(database);
                _exit(done ? 0 : 1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            save.Flush();
            int status = 1;
            waitpid(reader, &status, 0);
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(fs::exists(data.Path() + "/save.db-wal"));
        }
        save.Commit({.values = {{"level", 5}}});
    }
    EXPECT_EQ(Load().at("level"), StoredValue(5));
    EXPECT_EQ(log.Count("written again"), 0);
    EXPECT_FALSE(fs::exists(data.Path() + "/save.db.damaged"));
}

TEST_F(SqliteSaveTest, WritesAgainASaveDeletedWhileNothingIsCommitted) {
    SqliteSave save(data.Path());
    save.Commit({.values = NEW});
    save.Flush();
    fs::remove(path);
    EXPECT_TRUE(Soon([this] { return SavedValues(data) == NEW; }));
}

TEST_F(SqliteSaveTest, SetsAsideATableThatMayKeepRowsOutAndWritesItsValuesAgain) {
    const std::vector<std::pair<std::string, std::string>> oddities{
        {"deleting trigger", "CREATE TRIGGER eat AFTER INSERT ON store BEGIN DELETE FROM store; END"},
        {"refusing trigger", "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"unique value", "CREATE UNIQUE INDEX once ON store(value)"},
        {"check", "CREATE TABLE store(key TEXT PRIMARY KEY, value CHECK(length(value) < 3))"},
        {"typed value", "CREATE TABLE store(key TEXT PRIMARY KEY, value INTEGER)"},
        {"key without case", "CREATE TABLE store(key TEXT PRIMARY KEY COLLATE NOCASE, value)"},
        {"view", "CREATE TABLE data(key TEXT PRIMARY KEY, value); CREATE VIEW store AS SELECT * FROM data"},
    };
    // Chosen to meet the oddities: "007" is too long for the check and becomes 7 in a typed
    // column, and Level and level are one key where case does not count.
    const StoredValues added{{"digits", "007"}, {"Level", 3}, {"level", 4}};
    for (const auto& [oddity, sql] : oddities) {
        const TempFolder folder;
        const fs::path file = folder.Path() + "/save.db";
        // Triggers and the index are added to a table that the game has made; the others bring
        // their own table, or a view, in place of it.
        if (sql.starts_with("CREATE TRIGGER") || sql.starts_with("CREATE UNIQUE")) {
            SqliteSave(folder.Path()).Commit({.values = {{"gold", "45.5"}}});
            MakeSave(file, sql.c_str());
        } else {
            MakeSave(
                file,
                (sql + "; INSERT INTO " + (oddity == "view" ? "data" : "store") + " VALUES('gold', '45')").c_str());
        }
        SqliteSave(folder.Path()).Commit({.values = added});
        const StoredValues loaded = SqliteSave(folder.Path()).Load();
        for (const auto& [key, value] : added)
            EXPECT_EQ(loaded.at(key), value) << oddity << " " << key;
        // Only the key is asked for, as the typed column has already turned '45' into a number.
        EXPECT_TRUE(loaded.contains("gold")) << oddity;
        EXPECT_EQ(Database::Read(file).oddity, nullptr) << oddity;
        EXPECT_TRUE(fs::exists(folder.Path() + "/save.db.damaged")) << oddity;
    }
    EXPECT_EQ(log.Count("written again as the game writes it"), static_cast<int>(oddities.size()));
}

TEST_F(SqliteSaveTest, LocksAFolderMadeAgainAndWritesNothingWhereAnotherGameCameFirst) {
    SqliteSave first(data.Path());
    first.Commit({.values = NEW});
    first.Flush();
    // The lock lies on the folder itself, so a folder made again under the same path starts
    // without one, and the first game must take it anew for the second to be refused.
    fs::remove_all(data.Path());
    EXPECT_TRUE(Soon([this] { return SavedValues(data) == NEW; }));
    EXPECT_THAT([this] { Load(); }, testing::ThrowsMessage<StartupError>(HasSubstr("already running")));

    // Another game takes a folder that comes in place of the first one's.
    const TempFolder other;
    const int otherGame = open(other.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    // The swap happens in one step, so the path is at no time without a folder, which the first
    // game could otherwise make again and lock for itself.
    ASSERT_EQ(renameat2(AT_FDCWD, other.Path().c_str(), AT_FDCWD, data.Path().c_str(), RENAME_EXCHANGE), 0);
    EXPECT_TRUE(Soon([&first] { return first.Trouble() == SaveTrouble::InUse; }));
    first.Commit({.values = {{"level", 3}}});
    first.Flush();
    EXPECT_EQ(SavedValues(data), StoredValues());
    EXPECT_EQ(first.Trouble(), SaveTrouble::InUse);

    // Frees the lock. The gold must be written then along with the new level, as this folder has
    // not held either before.
    close(otherGame);
    EXPECT_TRUE(Soon([this] { return SavedValues(data) == StoredValues{{"level", 3}, {"gold", "45.5"}}; }));
    // Once writes have gone on working for a while.
    EXPECT_TRUE(Eventually([&first] { return first.Trouble() == SaveTrouble::None; }));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("another game has taken")).Times(1));
}

StoredValues Generation(std::int64_t number) {
    // All three values follow from the number, so parts of two generations cannot pass for one.
    // 20,000 bytes spread over several pages, which gives a kill the chance to come between them.
    // For number 27 the bulk is made of b, as 27 % 26 is 1.
    return {{"number", number}, {"bulk", std::string(20'000, static_cast<char>('a' + number % 26))}, {"copy", number}};
}

TEST_F(SqliteSaveTest, NoticesASaveStruckWhileItIsBeingWritten) {
    // The writer is busy nearly all the time, so that the strike comes in the middle of a write.
    for (int strike = 0; strike < 5; ++strike) {
        const TempFolder folder;
        std::int64_t number = 0;
        {
            SqliteSave save(folder.Path());
            // Declared after the save and so joined before it closes: the strike, due after 30 ms,
            // comes while the save is open.
            std::jthread striker([&folder] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                folder.Write("save.db", std::string(8192, 'x'));
            });
            for (const auto start = std::chrono::steady_clock::now();
                 std::chrono::steady_clock::now() - start < std::chrono::milliseconds(100);) {
                // Small enough to leave the first page, where the file says what it is, out of the log.
                save.Commit({.values = {{"number", ++number}}});
                save.Flush();
            }
        }
        EXPECT_EQ(SqliteSave(folder.Path()).Load(), (StoredValues{{"number", number}})) << strike;
    }
    log.TakeErrors();
}

TEST_F(SqliteSaveTest, WritesAgainASaveWhereAnotherProgramAddsATriggerWhileTheGameWrites) {
    const std::string file = data.Path() + "/save.db";
    {
        SqliteSave save(data.Path());
        save.Commit({.values = {{"kept", 1}}});
        save.Flush();
        MakeSave(file, "CREATE TRIGGER eat AFTER INSERT ON store BEGIN DELETE FROM store WHERE key = 'kept'; END");
        // This insert sets off the trigger, which deletes "kept" from the table. The value can
        // come back only because the game still knows it.
        save.Commit({.values = {{"number", 2}}});
        save.Flush();
        save.Commit({.values = {{"number", 3}}});
    }
    EXPECT_EQ(Load(), (StoredValues{{"kept", 1}, {"number", 3}}));
    EXPECT_EQ(Database::Read(file).oddity, nullptr);
    EXPECT_EQ(log.Count("a trigger"), 1);
}

/// Opening, writing and closing take turns, so that a kill may strike any of them.
[[noreturn]] void WriteForEver(const std::string& folder, std::atomic<std::int64_t>& flushed) {
    while (true) {
        SqliteSave save(folder);
        for (int i = 0; i < 4; ++i) {
            // Counted after the flush has returned. A kill in between leaves the save one
            // generation ahead of the count, and no more.
            save.Commit({.values = Generation(flushed + 1)});
            save.Flush();
            ++flushed;
        }
    }
}

TEST_F(SqliteSaveTest, SurvivesBeingKilledAtAnyMoment) {
    // Shared memory, as fork gives the child its own copy of ordinary memory, and the count must
    // outlive the kill.
    void* shared = mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<std::int64_t>(0);
    Save(Generation(0));
    std::mt19937 random(1);
    for (int kills = 0; kills < 40 || flushed < 10; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteForEver(data.Path(), flushed);
        // The first wait is under 1 ms, the fortieth under 40 ms, so that the kills can reach from
        // the opening on to the writing and closing.
        usleep(random() % (1000 * (kills + 1)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const StoredValues found = Load();
        // With 7 flushed, 7 or 8 may be found: 8 when the kill came before the count. An older one
        // would be a lost write, and a mixture a torn one.
        ASSERT_TRUE(found == Generation(flushed) || found == Generation(flushed + 1)) << "after kill " << kills;
        // The next child goes on from what the save really holds.
        flushed = std::get<std::int64_t>(found.at("number"));
    }
    munmap(shared, sizeof(std::int64_t));
}

} // namespace
} // namespace lapfield
