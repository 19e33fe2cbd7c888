#include "platform/save/Database.h"

#include "engine/core/Log.h"
#include "engine/core/Url.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lapfield {
namespace {

namespace fs = std::filesystem;

/// SQLite's smallest page.
constexpr std::uintmax_t PAGE_UNIT = 512;
constexpr int BUSY_MILLIS = 500;
/// The log is played into the file when it holds this many pages, as SQLite does by default.
constexpr std::int64_t CHECKPOINT_PAGES = 1000;
/// What the log adds to each page.
constexpr std::int64_t FRAME_HEADER = 24;

/// The newest row of each key, with keys as the texts that the game reads them as.
constexpr const char* NEWEST_ROWS = "SELECT CAST(key AS TEXT), value FROM store WHERE rowid IN "
                                    "(SELECT max(rowid) FROM store GROUP BY CAST(key AS TEXT))";

/// Results that say the database is not what SQLite wrote, or no longer where it was opened, or that its table keeps
/// rows out, which the plain table that the game makes never does.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CONSTRAINT ||
           code == SQLITE_READONLY_DBMOVED;
}

DatabaseError FileError(const std::string& what, const std::error_code& error) {
    return DatabaseError(fmt::format("{}: {}", what, error.message()), false, 0, error.value());
}

/// So that a rename in it outlasts a power cut.
void SyncFolder(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

SaveTrouble DatabaseError::Trouble() const {
    switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveTrouble::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveTrouble::DiskFull;
    default:
        break;
    }
    switch (result & 0xff) {
    case SQLITE_READONLY:
        return SaveTrouble::ReadOnly;
    case SQLITE_FULL:
        return SaveTrouble::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SaveTrouble::None;
    default:
        return SaveTrouble::Refused;
    }
}

class Database::Statement {
public:
    Statement(Database& database, const char* sql) : database_(database) {
        database.Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// False when there is no further row; the statement can then be bound and run again.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW)
            database_.Check(sqlite3_reset(statement_));
        return result == SQLITE_ROW;
    }

    void Bind(int index, std::int64_t value) { database_.Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, double value) { database_.Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        database_.Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    [[nodiscard]] std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    [[nodiscard]] std::optional<StoredValue> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement_, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, column);
        case SQLITE_TEXT:
            return Text(column);
        default:
            return std::nullopt;
        }
    }

private:
    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
};

SaveContents Database::Read(const std::string& path, bool isOpen) {
    std::error_code error;
    const bool hasLog = fs::exists(path + "-wal", error);
    if (error)
        throw FileError(path + "-wal", error);
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw FileError(path, error);

    // SQLite would take an empty file for a new database, and fill a page that was cut short with zeros.
    if (size == 0 || (size % PAGE_UNIT != 0 && !hasLog))
        throw DatabaseError("the file is cut short", true);

    // A game that was killed leaves its latest commits in the write-ahead log. Without locks and in exclusive mode
    // SQLite indexes that log in memory, not in a file. Beside a writing connection of this process the reading must
    // lock as it does: closing a file that it opened without would lift the process's locks on it, and another
    // program would then take itself for the last to use the save and delete its log.
    const char* access = isOpen ? "" : hasLog ? "?vfs=unix-none" : "?immutable=1";
    Database database(FileUrl(path) + access, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(database.connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!isOpen)
        database.Execute("PRAGMA locking_mode = EXCLUSIVE");

    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        throw DatabaseError("the file is damaged", true);

    SaveContents contents{.values = {}, .needsRepair = !database.IsKeyed(), .oddity = database.Oddity()};
    // A view has no row numbers. An odd file is made again anyway, and the later of two rows of a key is taken.
    const char* query = contents.needsRepair && !contents.oddity ? NEWEST_ROWS : "SELECT key, value FROM store";
    try {
        Statement rows(database, query);
        while (rows.Step()) {
            if (auto value = rows.Value(1))
                contents.values.insert_or_assign(rows.Text(0), std::move(*value));
            else
                Log::Error("The stored value of \"{}\" is neither a number nor a text; using its default",
                           rows.Text(0));
        }
    } catch (const DatabaseError& unreadable) {
        if (unreadable.damaged || !(contents.needsRepair || contents.oddity))
            throw;
        throw DatabaseError(fmt::format("its table cannot be read: {}", unreadable.what()), true);
    }
    return contents;
}

void Database::Create(const std::string& path, const StoredValues& values) {
    const std::string draft = path + ".part";
    std::error_code error;
    fs::remove(draft, error);
    {
        Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                         "CREATE TABLE store(key TEXT PRIMARY KEY, value); PRAGMA synchronous = FULL");
        database.Write({.values = values});
    }
    Rename(draft, path);
}

void Database::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        throw FileError(fmt::format("{} cannot be renamed to {}", from, to), error);
    SyncFolder(to);
}

Database Database::OpenForWriting(const std::string& path) {
    Database database(path, SQLITE_OPEN_READWRITE);
    // Going on would leave a log that is read-only too, and that would outlast the save's being made writable.
    if (sqlite3_db_readonly(database.connection_.get(), "main") != 0)
        throw DatabaseError("the file is read-only", false, SQLITE_READONLY);
    sqlite3_busy_timeout(database.connection_.get(), BUSY_MILLIS);
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // The file then changes only in Checkpoint, so that a change from outside during a write is not taken for ours.
    sqlite3_wal_autocheckpoint(database.connection_.get(), 0);
    Statement pageSize(database, "PRAGMA page_size");
    pageSize.Step();
    database.pageSize_ = std::get<std::int64_t>(pageSize.Value(0).value_or(std::int64_t{4096}));
    pageSize.Step();
    database.path_ = path;
    database.NoteFiles();
    database.dataVersion_ = database.Version("PRAGMA data_version");
    return database;
}

void Database::Write(const SaveChanges& changes) {
    Execute("BEGIN IMMEDIATE");
    if (changes.deleteAllFirst)
        Execute("DELETE FROM store");
    Statement put(*this, "INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : changes.values) {
        put.Bind(1, key);
        std::visit([&put](const auto& typed) { put.Bind(2, typed); }, value);
        put.Step();
    }
    Execute("COMMIT");
    NoteLog();
    Checkpoint();
}

void Database::Repair() {
    const std::string sql = fmt::format("BEGIN IMMEDIATE; DROP TABLE IF EXISTS store_repaired;"
                                        "CREATE TABLE store_repaired(key TEXT PRIMARY KEY, value);"
                                        "INSERT INTO store_repaired(key, value) {};"
                                        "DROP TABLE store; ALTER TABLE store_repaired RENAME TO store; COMMIT",
                                        NEWEST_ROWS);
    Execute(sql.c_str());
    NoteLog();
}

std::optional<std::string> Database::Mishap(const StoredValues& expected) {
    const std::optional<Seen> file = Look(path_);
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return "is gone";
    if (!file || !file_)
        return std::nullopt;
    if (!file->IsSameFile(*file_))
        return "was replaced";
    const std::optional<Seen> log = log_ ? Look(path_ + "-wal") : std::nullopt;
    if (log_ && (!log || !log->IsSameFile(*log_)))
        return "lost its log";
    // Another program's commit through SQLite may come between this one's commit and its look at the log.
    if (file->IsUnchanged(*file_) && (!log_ || log->IsUnchanged(*log_)) &&
        Version("PRAGMA data_version") == dataVersion_)
        return std::nullopt;

    // Judged by what the files hold, as a time or a size alone tells nothing of that.
    try {
        const SaveContents contents = Read(path_, true);
        if (contents.oddity)
            return fmt::format("was changed from outside: it {}", contents.oddity);
        if (contents.values != expected)
            return "was changed from outside";
    } catch (const DatabaseError& error) {
        if (!error.damaged)
            throw;
        return fmt::format("was changed from outside: {}", error.what());
    }
    Reopen();
    return std::nullopt;
}

std::optional<Database::Seen> Database::Look(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t BILLION = 1'000'000'000;
    return Seen{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec * BILLION + status.st_mtim.tv_nsec};
}

void Database::Abandon() {
    // What is at the path now is kept as it was found.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();
}

void Database::DropLog() {
    for (auto [seen, ending] : {std::pair{&log_, "-wal"}, std::pair{&index_, "-shm"}}) {
        const std::optional<Seen> now = Look(path_ + ending);
        std::error_code ignored;
        if (*seen && now && now->IsSameFile(**seen))
            fs::remove(path_ + ending, ignored);
    }
}

std::int64_t Database::Version(const char* pragma) {
    Statement version(*this, pragma);
    version.Step();
    const std::int64_t value = std::get<std::int64_t>(version.Value(0).value_or(std::int64_t{0}));
    version.Step();
    return value;
}

void Database::NoteLog() {
    for (auto [seen, ending] : {std::pair{&log_, "-wal"}, std::pair{&index_, "-shm"}}) {
        const std::optional<Seen> now = Look(path_ + ending);
        // A write only adds to the log, or writes it again from its start. One that shrank was cut from outside.
        if (!*seen || (now && now->IsSameFile(**seen) && now->size >= (*seen)->size))
            *seen = now;
    }
}

void Database::Checkpoint() {
    if (!log_ || log_->size < CHECKPOINT_PAGES * (pageSize_ + FRAME_HEADER))
        return;
    // A file changed from outside is left for Mishap to tell; playing the log into it would hide that.
    const std::optional<Seen> file = Look(path_);
    if (!file || !file_ || !file->IsUnchanged(*file_))
        return;
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    NoteFiles();
}

void Database::NoteFiles() {
    for (auto [seen, ending] : {std::pair{&file_, ""}, std::pair{&log_, "-wal"}, std::pair{&index_, "-shm"}}) {
        const std::optional<Seen> now = Look(path_ + ending);
        // The log may appear only with the first write. Another file than the one seen is left for Mishap to tell.
        if (!*seen || (now && now->IsSameFile(**seen)))
            *seen = now;
    }
}

void Database::Reopen() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    *this = OpenForWriting(path_);
}

Database::Database(const std::string& name, int flags) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection_.reset(opened);
    Check(result);
}

/// Whether the key alone is the table's primary key, and a text, as in the tables that the game makes.
bool Database::IsKeyed() {
    Statement keys(*this, "SELECT count(*) = 1 AND max(name = 'key' COLLATE NOCASE AND upper(type) = 'TEXT') "
                          "FROM pragma_table_info('store') WHERE pk > 0");
    return keys.Step() && keys.Value(0) == StoredValue(1);
}

const char* Database::Oddity() {
    Statement shape(*this, R"(
        SELECT
          (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'store' COLLATE NOCASE),
          (SELECT count(*) FROM sqlite_master WHERE tbl_name = 'store' COLLATE NOCASE
             AND (type IN ('view', 'trigger') OR (type = 'index' AND sql IS NOT NULL))),
          (SELECT count(*) FROM pragma_index_list('store') WHERE origin != 'pk')
            + (SELECT count(*) FROM pragma_foreign_key_list('store'))
            + (SELECT instr(upper(sql), 'CHECK') + instr(upper(sql), 'COLLATE') + instr(upper(sql), 'REFERENCES')
               FROM sqlite_master WHERE type = 'table' AND name = 'store' COLLATE NOCASE),
          (SELECT count(*) = 2 AND sum(name = 'key' COLLATE NOCASE AND hidden = 0) = 1
                  AND sum(name = 'value' COLLATE NOCASE AND upper(type) IN ('', 'BLOB') AND hidden = 0) = 1
           FROM pragma_table_xinfo('store')))");
    shape.Step();
    const auto count = [&shape](int column) { return std::get<std::int64_t>(shape.Value(column).value()); };
    const bool isTable = count(0) > 0;
    const char* oddity = count(1) > 0    ? "has a view, a trigger or an index of another program on its table"
                         : !isTable      ? nullptr
                         : count(2) > 0  ? "has constraints on its table besides its key"
                         : count(3) == 0 ? "has other columns than a key and a value of any type"
                                         : nullptr;
    shape.Step();
    if (!isTable && !oddity)
        throw DatabaseError("there is no table store", true);
    return oddity;
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK)
        return;
    sqlite3* connection = connection_.get();
    const int extended = connection ? sqlite3_extended_errcode(connection) : result;
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    const std::string message = systemError != 0
                                    ? fmt::format("{} ({})", sqlite3_errmsg(connection), std::strerror(systemError))
                                    : std::string(sqlite3_errmsg(connection));
    throw DatabaseError(message, IsDamage(result) || IsDamage(extended), extended, systemError);
}

} // namespace lapfield
