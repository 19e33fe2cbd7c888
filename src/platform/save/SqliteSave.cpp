#include "platform/save/SqliteSave.h"

#include "engine/core/Log.h"
#include "platform/Threads.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace lapfield {
namespace {

namespace fs = std::filesystem;

constexpr auto RETRY_PAUSE = std::chrono::seconds(1);
constexpr const char* BACKUP = ".bak";

/// The endings of a database's file and of those that SQLite keeps beside it.
constexpr std::array FILE_ENDINGS{"", "-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Gives whatever there is of a database a name that was never used.
void MoveAside(const std::string& path) {
    const auto isTaken = [](const std::string& name) {
        return std::ranges::any_of(FILE_ENDINGS, [&name](const char* ending) { return Exists(name + ending); });
    };
    std::string aside = path + ".damaged";
    for (int number = 2; isTaken(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);

    for (const char* ending : FILE_ENDINGS) {
        if (!Exists(path + ending))
            continue;
        std::error_code error;
        fs::rename(path + ending, aside + ending, error);
        if (error)
            throw DatabaseError(fmt::format("{}{} cannot be moved aside: {}", path, ending, error.message()));
        Log::Warning("{}{} is kept as {}{}", path, ending, aside, ending);
    }
}

/// A damaged backup is moved aside like a damaged save, or the next start would overwrite it.
std::optional<StoredValues> ReadBackup(const std::string& path) {
    if (!Exists(path))
        return std::nullopt;
    try {
        return Database::Read(path).values;
    } catch (const DatabaseError& error) {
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

} // namespace

SqliteSave::SqliteSave(const std::string& folder) : lock_(folder), path_(fs::absolute(folder) / "save.db") {
    ReadOrRecover();
    written_ = loaded_;
    if (!TryWrite({}))
        waiting_.emplace();
    writer_ = StartThread("save writer", [this](const std::stop_token& stop) { WriteInBackground(stop); });
}

SqliteSave::~SqliteSave() {
    SqliteSave::Flush();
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
    if (Exists(path_)) {
        try {
            SaveContents contents = Database::Read(path_);
            loaded_ = std::move(contents.values);
            needsRepair_ = contents.needsRepair;
            WriteBackup(path_ + BACKUP, loaded_);
            return;
        } catch (const DatabaseError& error) {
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

void SqliteSave::WriteInBackground(const std::stop_token& stop) {
    const auto flushWanted = [this] { return flushesDone_ < flushesAsked_; };
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested() && changed_.wait(lock, stop, [&] { return waiting_ || flushWanted(); })) {
        const std::int64_t flushes = flushesAsked_;
        // Even with nothing to write, a flush makes sure that the file is still there.
        SaveChanges changes = std::exchange(waiting_, std::nullopt).value_or(SaveChanges());
        lock.unlock();
        const bool failed = !TryWrite(changes);
        lock.lock();

        flushesDone_ = flushes;
        changed_.notify_all();
        if (!failed)
            continue;
        if (waiting_)
            Append(changes, *waiting_);
        waiting_ = std::move(changes);
        changed_.wait_for(lock, stop, RETRY_PAUSE, flushWanted);
    }
}

bool SqliteSave::TryWrite(const SaveChanges& changes) {
    try {
        WriteOrRemake(changes);
    } catch (const DatabaseError& error) {
        database_.reset();
        commitFault_.Error(path_, "The save {} cannot be written: {}. Play goes on, and it is tried again", path_,
                           error.what());
        return false;
    }
    Apply(changes, written_);
    if (commitFault_.Clear(path_))
        Log::Info("The save {} is up to date again", path_);
    return true;
}

void SqliteSave::WriteOrRemake(const SaveChanges& changes) {
    if (database_)
        if (const std::optional<std::string> mishap = database_->Mishap())
            Remake(*mishap);
    try {
        if (!database_)
            Connect();
        database_->Write(changes);
    } catch (const DatabaseError& error) {
        if (!error.damaged)
            throw;
        Remake(fmt::format("cannot be used: {}", error.what()));
        Connect();
        database_->Write(changes);
    }
}

void SqliteSave::Remake(std::string_view mishap) {
    if (database_)
        database_->Abandon();
    database_.reset();
    damaged_ = true;
    if (!commitFault_.IsRaised(path_))
        Log::Warning("The save {} {}; it is written again from the values in play", path_, mishap);
}

void SqliteSave::Connect() {
    if (damaged_ || !Exists(path_)) {
        // A log left without its database must not be played into the new one either.
        MoveAside(path_);
        damaged_ = false;
        needsRepair_ = false;
        Database::Create(path_, written_);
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
