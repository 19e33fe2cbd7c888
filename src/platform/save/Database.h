// The SQLite file of a save: one table of keys and values. Every operation throws a DatabaseError when it fails.
#pragma once

#include "engine/device/SaveFile.h"

#include <memory>
#include <stdexcept>

struct sqlite3;

namespace lapfield {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    /// Checks the whole file and returns its values. Changes nothing on disk and needs no right to write.
    [[nodiscard]] static StoredValues Read(const std::string& path);

    /// Puts a new file in place in one move, so that a crash leaves either all of it or what was there before.
    static void Create(const std::string& path, const StoredValues& values);

    [[nodiscard]] static Database OpenForWriting(const std::string& path);

    /// One transaction. After a failure the connection must be dropped, which rolls it back.
    void Write(const SaveChanges& changes);

private:
    class Statement;

    Database(const std::string& name, int flags);
    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace lapfield
