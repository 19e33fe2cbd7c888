// The SQLite file of a save: one table of keys and values. Every operation throws a DatabaseError when it fails.
#pragma once

#include "engine/device/SaveFile.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;

namespace lapfield {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& message, bool damaged = false, int result = 0, int systemError = 0)
        : std::runtime_error(message), damaged(damaged), result(result), systemError(systemError) {}

    /// The file itself is unsound, or its table is not what the game writes, so that trying it again cannot help.
    bool damaged;
    int result;      ///< SQLite's extended result code, or 0 where SQLite was not asked.
    int systemError; ///< The errno of the call that failed, or 0.

    /// What the player is told of it; None for what passes by itself, as a file that another program holds a moment.
    [[nodiscard]] SaveTrouble Trouble() const;
};

/// What a save's file holds.
struct SaveContents {
    StoredValues values;
    /// Its table lets a key have more rows than one, as the game's never does. The values are then the newest rows.
    bool needsRepair = false;
    /// Why its table is not the plain one that the game makes, which may keep rows out: a view, a trigger, a constraint
    /// or an index besides its key's, a type for the value, or a column more. The file must then be set aside and
    /// made again from the values.
    const char* oddity = nullptr;
};

class Database {
public:
    /// Checks the whole file and returns its values. Changes nothing on disk and needs no right to write, unless
    /// `isOpen`: a connection of this process writes it.
    [[nodiscard]] static SaveContents Read(const std::string& path, bool isOpen = false);

    /// Puts a new file in place in one move, so that a crash leaves either all of it or what was there before.
    static void Create(const std::string& path, const StoredValues& values);

    /// Renames a file and makes the new name last through a power cut.
    static void Rename(const std::string& from, const std::string& to);

    [[nodiscard]] static Database OpenForWriting(const std::string& path);

    /// One transaction. After a failure the connection must be dropped, which rolls it back.
    void Write(const SaveChanges& changes);

    /// Rebuilds a table that needs repair in one transaction, keeping the newest row of each key.
    void Repair();

    /// What has befallen the file or its log since this connection last wrote them, when something else has deleted,
    /// replaced or changed them so that they no longer hold `expected`. Writing on would then be lost at the next
    /// start. Files that were only touched, or changed in ways that keep what they hold (a checkpoint, a copy put
    /// back), are no mishap: the connection is then opened again, to see them as they are now.
    [[nodiscard]] std::optional<std::string> Mishap(const StoredValues& expected);

    /// Closes the connection without playing the log into the file. The log and its index stay, holding what this
    /// connection wrote, until DropLog.
    void Abandon();

    /// Deletes the log and its index of an abandoned connection, once a replacement holds all that they do: they would
    /// be played into whatever is at the path, and a file found there is set aside as it was found.
    void DropLog();

private:
    class Statement;

    /// A file as it was last seen on disk.
    struct Seen {
        dev_t device;
        ino_t inode;
        off_t size;
        std::int64_t modified; ///< Nanoseconds since 1970.

        [[nodiscard]] bool IsSameFile(const Seen& other) const {
            return device == other.device && inode == other.inode;
        }
        [[nodiscard]] bool IsUnchanged(const Seen& other) const {
            return IsSameFile(other) && size == other.size && modified == other.modified;
        }
    };
    [[nodiscard]] static std::optional<Seen> Look(const std::string& path);

    Database(const std::string& name, int flags);
    void Reopen();
    [[nodiscard]] bool IsKeyed();
    /// See SaveContents::oddity. Throws a damage where there is no table to read.
    [[nodiscard]] const char* Oddity();
    void NoteFiles();
    /// After a write, which changes only the log and its index.
    void NoteLog();
    void Checkpoint();
    /// Of a pragma that gives one integer.
    [[nodiscard]] std::int64_t Version(const char* pragma);
    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;

    // A writing connection's files as they were after its last write; nothing of ours touches them in between.
    std::string path_;
    std::optional<Seen> file_;
    std::optional<Seen> log_;
    std::optional<Seen> index_;
    std::int64_t pageSize_ = 0;    ///< Bytes.
    std::int64_t dataVersion_ = 0; ///< Changes with each commit of another connection.
};

} // namespace lapfield
