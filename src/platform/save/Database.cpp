#include "platform/save/Database.h"

#include "engine/core/Log.h"
#include "engine/core/Url.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace lapfield {
namespace {

namespace fs = std::filesystem;

/// SQLite's smallest page.
constexpr std::uintmax_t PAGE_UNIT = 512;
constexpr int BUSY_MILLIS = 500;

/// The newest row of each key, with keys as the texts that the game reads them as.
constexpr const char* NEWEST_ROWS = "SELECT CAST(key AS TEXT), value FROM store WHERE rowid IN "
                                    "(SELECT max(rowid) FROM store GROUP BY CAST(key AS TEXT))";

/// Results that say the database is not what SQLite wrote, or no longer where it was opened.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || code == SQLITE_READONLY_DBMOVED;
}

} // namespace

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

SaveContents Database::Read(const std::string& path) {
    std::error_code error;
    const bool hasLog = fs::exists(path + "-wal", error);
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw DatabaseError(error.message());

    // SQLite would take an empty file for a new database, and fill a page that was cut short with zeros.
    if (size == 0 || (size % PAGE_UNIT != 0 && !hasLog))
        throw DatabaseError("the file is cut short");

    // A game that was killed leaves its latest commits in the write-ahead log. Without locks and in exclusive mode
    // SQLite indexes that log in memory, not in a file.
    Database database(FileUrl(path) + (hasLog ? "?vfs=unix-none" : "?immutable=1"),
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(database.connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");

    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        throw DatabaseError("the file is damaged");

    SaveContents contents{.values = {}, .needsRepair = !database.IsKeyed()};
    std::optional<Statement> rows;
    try {
        rows.emplace(database, contents.needsRepair ? NEWEST_ROWS : "SELECT key, value FROM store");
    } catch (const DatabaseError& unreadable) {
        throw DatabaseError(contents.needsRepair ? fmt::format("the table cannot be repaired: {}", unreadable.what())
                                                 : unreadable.what());
    }
    while (rows->Step()) {
        if (auto value = rows->Value(1))
            contents.values.emplace(rows->Text(0), std::move(*value));
        else
            Log::Error("The stored value of \"{}\" is neither a number nor a text; using its default", rows->Text(0));
    }
    return contents;
}

void Database::Create(const std::string& path, const StoredValues& values) {
    const std::string draft = path + ".new";
    std::error_code error;
    fs::remove(draft, error);
    {
        Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                         "CREATE TABLE store(key TEXT PRIMARY KEY, value); PRAGMA synchronous = FULL");
        database.Write({.values = values});
    }
    fs::rename(draft, path, error);
    if (error)
        throw DatabaseError(error.message());
}

Database Database::OpenForWriting(const std::string& path) {
    Database database(path, SQLITE_OPEN_READWRITE);
    // Going on would leave a log that is read-only too, and that would outlast the save's being made writable.
    if (sqlite3_db_readonly(database.connection_.get(), "main") != 0)
        throw DatabaseError("the file is read-only");
    sqlite3_busy_timeout(database.connection_.get(), BUSY_MILLIS);
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    database.path_ = path;
    database.NoteFiles();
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
    NoteFiles();
}

void Database::Repair() {
    const std::string sql = fmt::format("BEGIN IMMEDIATE; DROP TABLE IF EXISTS store_repaired;"
                                        "CREATE TABLE store_repaired(key TEXT PRIMARY KEY, value);"
                                        "INSERT INTO store_repaired(key, value) {};"
                                        "DROP TABLE store; ALTER TABLE store_repaired RENAME TO store; COMMIT",
                                        NEWEST_ROWS);
    Execute(sql.c_str());
    NoteFiles();
}

std::optional<std::string> Database::Mishap() const {
    const std::optional<Seen> file = Look(path_);
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return "is gone";
    if (!file || !file_)
        return std::nullopt;
    if (!file->IsSameFile(*file_))
        return "was replaced";
    if (!file->IsUnchanged(*file_))
        return "was changed from outside";
    if (!log_)
        return std::nullopt;
    const std::optional<Seen> log = Look(path_ + "-wal");
    if (!log || !log->IsSameFile(*log_))
        return "lost its log";
    if (!log->IsUnchanged(*log_))
        return "had its log changed from outside";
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
    for (auto [seen, ending] : {std::pair{&log_, "-wal"}, std::pair{&index_, "-shm"}}) {
        const std::optional<Seen> now = Look(path_ + ending);
        std::error_code ignored;
        if (*seen && now && now->IsSameFile(**seen))
            fs::remove(path_ + ending, ignored);
    }
}

void Database::NoteFiles() {
    for (auto [seen, ending] : {std::pair{&file_, ""}, std::pair{&log_, "-wal"}, std::pair{&index_, "-shm"}}) {
        const std::optional<Seen> now = Look(path_ + ending);
        // The log may appear only with the first write. Another file than the one seen is left for Mishap to tell.
        if (!*seen || (now && now->IsSameFile(**seen)))
            *seen = now;
    }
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

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK)
        return;
    sqlite3* connection = connection_.get();
    throw DatabaseError(sqlite3_errmsg(connection), IsDamage(result) || IsDamage(sqlite3_extended_errcode(connection)));
}

} // namespace lapfield
