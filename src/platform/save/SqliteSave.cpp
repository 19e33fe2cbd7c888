#include "platform/save/SqliteSave.h"

#include "engine/core/Log.h"
#include "platform/StartupError.h"
#include "platform/Threads.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace lapfield {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// After a failed write.
constexpr auto RETRY_PAUSE = std::chrono::seconds(1);
/// The key of being locked out among the faults, beside the save's path for any other.
constexpr std::string_view LOCK_FAULT = "lock";
/// How long writes must go on working after a failure before it is taken to be over.
constexpr auto CALM_TIME = std::chrono::seconds(3);
/// How often the files are looked at while nothing is committed, as when the game is hidden.
constexpr auto LOOK_PAUSE = std::chrono::seconds(1);
/// How often the folder's lock is looked at: a second game that starts in a folder made again must find it taken.
constexpr auto LOCK_PAUSE = std::chrono::milliseconds(100);
constexpr const char* BACKUP = ".bak";
/// A replacement for a struck save, whole before anything is moved.
constexpr const char* DRAFT = ".new";
/// Set-aside copies of a file, as `.damaged`, `.damaged2` and so on, newest first.
constexpr int KEPT_ASIDE = 5;

/// The endings of a database's file and of those that SQLite keeps beside it.
constexpr std::array FILE_ENDINGS{"", "-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Whether the file is there, throwing where there is no telling.
bool IsThere(const std::string& path) {
    std::error_code error;
    const bool there = fs::exists(path, error);
    if (error)
        throw DatabaseError(fmt::format("{} cannot be looked at: {}", path, error.message()), false, 0, error.value());
    return there;
}

std::string Aside(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number);
}

/// Keeps whatever there is of a database as the newest set-aside copy, dropping the oldest.
void MoveAside(const std::string& path) {
    if (std::ranges::none_of(FILE_ENDINGS, [&path](const char* ending) { return Exists(path + ending); }))
        return;
    std::error_code error;
    for (const char* ending : FILE_ENDINGS)
        fs::remove(Aside(path, KEPT_ASIDE) + ending, error);
    for (int number = KEPT_ASIDE - 1; number >= 1; --number) {
        for (const char* ending : FILE_ENDINGS) {
            if (Exists(Aside(path, number) + ending))
                fs::rename(Aside(path, number) + ending, Aside(path, number + 1) + ending, error);
        }
    }
    for (const char* ending : FILE_ENDINGS) {
        if (!Exists(path + ending))
            continue;
        const std::string aside = Aside(path, 1) + ending;
        if (Exists(aside))
            throw DatabaseError(fmt::format("{}{} cannot be moved aside: {} cannot be moved on", path, ending, aside));
        fs::rename(path + ending, aside, error);
        if (error) {
            throw DatabaseError(fmt::format("{}{} cannot be moved aside: {}", path, ending, error.message()), false, 0,
                                error.value());
        }
        Log::Warning("{}{} is kept as {}", path, ending, aside);
    }
}

/// Only a damaged file may be moved aside; any other fault stops the start with nothing changed.
StartupError Unreadable(const std::string& path, const DatabaseError& error) {
    return StartupError(fmt::format("The save {} cannot be read: {}. Nothing has been changed: mend that and start "
                                    "again, or choose another folder with --data-dir.",
                                    path, error.what()));
}

/// A damaged backup is moved aside like a damaged save, or the next start would overwrite it.
std::optional<StoredValues> ReadBackup(const std::string& path) {
    if (!IsThere(path))
        return std::nullopt;
    try {
        return Database::Read(path).values;
    } catch (const DatabaseError& error) {
        if (!error.damaged)
            throw Unreadable(path, error);
        Log::Error("The backup {} cannot be read: {}", path, error.what());
    }
    try {
        MoveAside(path);
    } catch (const DatabaseError& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

void WriteBackup(const std::string& path, const StoredValues& values) {
    try {
        Database::Create(path, values);
    } catch (const DatabaseError& error) {
        Log::Error("The backup {} cannot be written: {}", path, error.what());
    }
}

void Apply(const SaveChanges& changes, StoredValues& values) {
    if (changes.deleteAllFirst)
        values.clear();
    for (const auto& [key, value] : changes.values)
        values.insert_or_assign(key, value);
}

void Append(SaveChanges& earlier, const SaveChanges& later) {
    earlier.deleteAllFirst |= later.deleteAllFirst;
    Apply(later, earlier.values);
}

void Step(std::string_view name) {
    if (SqliteSave::onRewriteStep)
        SqliteSave::onRewriteStep(name);
}

} // namespace

SqliteSave::SqliteSave(const std::string& folder) : lock_(folder), path_(fs::absolute(folder) / "save.db") {
    try {
        ReadOrRecover();
    } catch (const DatabaseError& error) {
        throw Unreadable(path_, error);
    }
    written_ = loaded_;
    if (!TryWrite({}))
        waiting_.emplace();
    writer_ = StartThread("save writer", [this](const std::stop_token& stop) { WriteInBackground(stop); });
}

SqliteSave::~SqliteSave() {
    SqliteSave::Flush();
    writer_.request_stop();
    writer_.join();
    if (behind_) {
        Log::Error("The game ends with its progress since {:%H:%M:%S} not saved: the save {} cannot be written: {}",
                   fmt::localtime(std::chrono::system_clock::to_time_t(lastWritten_)), path_, lastFault_);
    }
}

void SqliteSave::Commit(SaveChanges changes) {
    const std::scoped_lock lock(mutex_);
    if (waiting_)
        Append(*waiting_, changes);
    else
        waiting_ = std::move(changes);
    changed_.notify_all();
}

void SqliteSave::Flush() {
    std::unique_lock lock(mutex_);
    const std::int64_t ticket = ++flushesAsked_;
    changed_.notify_all();
    changed_.wait(lock, [this, ticket] { return flushesDone_ >= ticket; });
}

void SqliteSave::ReadOrRecover() {
    FinishRewrite();
    if (IsThere(path_)) {
        try {
            SaveContents contents = Database::Read(path_);
            loaded_ = std::move(contents.values);
            needsRepair_ = contents.needsRepair;
            WriteBackup(path_ + BACKUP, loaded_);
            if (contents.oddity) {
                Log::Warning("The save {} {}, which may keep what is saved out; it is set aside and written again as "
                             "the game writes it",
                             path_, contents.oddity);
                damaged_ = true;
            }
            return;
        } catch (const DatabaseError& error) {
            if (!error.damaged)
                throw;
            Log::Error("The save {} cannot be read: {}", path_, error.what());
            damaged_ = true;
        }
    }
    // Also for a save that is missing: the last run may have ended just after moving it aside.
    if (auto backup = ReadBackup(path_ + BACKUP)) {
        Log::Error("Going on from the backup {}{}", path_, BACKUP);
        loaded_ = std::move(*backup);
    }
}

/// A whole replacement means that the last game stopped while writing a struck save again. It holds what was played
/// last, newer than the backup and than the file that it was to replace.
void SqliteSave::FinishRewrite() {
    const std::string draft = path_ + DRAFT;
    if (!IsThere(draft))
        return;
    try {
        (void)Database::Read(draft);
    } catch (const DatabaseError& error) {
        if (!error.damaged)
            throw;
        Log::Error("The replacement {} cannot be read: {}", draft, error.what());
        MoveAside(draft);
        return;
    }
    Log::Warning("The last game stopped while writing its save again; it goes on from {}", draft);
    MoveAside(path_);
    Database::Rename(draft, path_);
}

void SqliteSave::WriteInBackground(const std::stop_token& stop) {
    const auto flushWanted = [this] { return flushesDone_ < flushesAsked_; };
    Clock::time_point nextTry = Clock::now();
    Clock::time_point nextLook = nextTry + LOOK_PAUSE;
    const auto due = [&] { return flushWanted() || (waiting_ && Clock::now() >= nextTry) || Clock::now() >= nextLook; };
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!due()) {
            const Clock::time_point until =
                std::min({nextLook, waiting_ ? nextTry : nextLook, Clock::now() + LOCK_PAUSE});
            if (changed_.wait_until(lock, stop, until, due))
                continue;
            lock.unlock();
            // A folder that was made again is locked and written at once, before a second game can take it.
            const bool rewrite = KeepLock() && damaged_;
            lock.lock();
            if (rewrite)
                nextLook = Clock::now();
            continue;
        }
        const std::int64_t flushes = flushesAsked_;
        // Even with nothing to write, a look makes sure that the file is still there.
        SaveChanges changes = std::exchange(waiting_, std::nullopt).value_or(SaveChanges());
        lock.unlock();
        const bool failed = !TryWrite(changes);
        lock.lock();

        nextLook = Clock::now() + LOOK_PAUSE;
        flushesDone_ = flushes;
        changed_.notify_all();
        if (!failed)
            continue;
        if (waiting_)
            Append(changes, *waiting_);
        waiting_ = std::move(changes);
        nextTry = Clock::now() + RETRY_PAUSE;
    }
}

bool SqliteSave::TryWrite(const SaveChanges& changes) {
    SaveTrouble trouble = SaveTrouble::InUse;
    std::string fault =
        "its folder was removed while the game ran, and another game has taken the one made in its place";
    try {
        if (KeepLock()) {
            WriteOrRemake(changes);
            Apply(changes, written_);
            failures_ = 0;
            behind_ = false;
            lastWritten_ = std::chrono::system_clock::now();
            // A disk that is nearly full takes a write now and then: the fault is over when writes have gone on
            // working.
            if (Clock::now() - lastFailure_ >= CALM_TIME) {
                trouble_ = SaveTrouble::None;
                const bool wasLocked = commitFault_.Clear(LOCK_FAULT);
                if (commitFault_.Clear(path_) || wasLocked)
                    Log::Info("The save {} is up to date again", path_);
            }
            return true;
        }
    } catch (const DatabaseError& error) {
        database_.reset();
        trouble = error.Trouble();
        fault = error.what();
    }
    // A failure that may pass by itself is told only when the next try fails too.
    trouble_ = trouble == SaveTrouble::None && ++failures_ > 1 ? SaveTrouble::Refused : trouble;
    behind_ = true;
    lastFault_ = fault;
    lastFailure_ = Clock::now();
    // Being locked out is told even after another fault, as it lasts until the other game ends.
    commitFault_.Error(trouble == SaveTrouble::InUse ? LOCK_FAULT : path_,
                       "The save {} cannot be written: {}. Play goes on, and it is tried again", path_, fault);
    return false;
}

bool SqliteSave::KeepLock() {
    switch (lock_.Renew()) {
    case FolderLock::State::Held:
        return true;
    case FolderLock::State::Moved:
        // What is in the folder now is not what this game wrote.
        Remake("lost its folder");
        return true;
    case FolderLock::State::Taken:
        return false;
    }
    return false;
}

void SqliteSave::WriteOrRemake(const SaveChanges& changes) {
    if (database_ && !damaged_)
        if (const std::optional<std::string> mishap = database_->Mishap(written_))
            Remake(*mishap);
    const bool anything = changes.deleteAllFirst || !changes.values.empty();
    try {
        if (!database_ || damaged_)
            Connect();
        if (anything)
            database_->Write(changes);
    } catch (const DatabaseError& error) {
        if (!error.damaged)
            throw;
        Remake(fmt::format("cannot be used: {}", error.what()));
        Connect();
        if (anything)
            database_->Write(changes);
    }
}

void SqliteSave::Remake(std::string_view mishap) {
    if (database_ && !damaged_)
        database_->Abandon();
    damaged_ = true;
    if (!commitFault_.IsRaised(path_))
        Log::Warning("The save {} {}; it is written again from the values in play", path_, mishap);
}

void SqliteSave::Connect() {
    if (damaged_ || !IsThere(path_)) {
        // The replacement is whole before the struck file is moved, so that a kill at any moment leaves one of them
        // with all that was played; the start takes the replacement when the save is missing.
        Database::Create(path_ + DRAFT, written_);
        Step("replacement written");
        if (database_)
            database_->DropLog();
        database_.reset();
        // Also a log left without its database must not be played into the new one.
        MoveAside(path_);
        Step("struck file set aside");
        Database::Rename(path_ + DRAFT, path_);
        Step("replacement in place");
        damaged_ = false;
        needsRepair_ = false;
    }
    database_ = Database::OpenForWriting(path_);
    if (needsRepair_) {
        database_->Repair();
        needsRepair_ = false;
        Log::Warning("The save {} let a key have more rows than one; it is repaired, keeping the newest of each",
                     path_);
    }
}

} // namespace lapfield
