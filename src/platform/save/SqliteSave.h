// The save in a data folder: checked and backed up at start, then written by a thread of its own.
#pragma once

#include "engine/core/Log.h"
#include "platform/save/Database.h"
#include "platform/save/FolderLock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace lapfield {

class SqliteSave : public SaveFile {
public:
    /// Throws a StartupError if another game uses the folder. A damaged or read-only save is logged and played on.
    explicit SqliteSave(const std::string& folder);
    ~SqliteSave() override;

    /// What the save held when it was opened.
    [[nodiscard]] StoredValues Load() override { return loaded_; }
    void Commit(SaveChanges changes) override;
    void Flush() override;

private:
    void ReadOrRecover();
    void WriteInBackground(const std::stop_token& stop);
    [[nodiscard]] bool TryWrite(const SaveChanges& changes);
    void WriteOrRemake(const SaveChanges& changes);
    /// Drops a file that has gone wrong under the game, so that the next connection makes it again from `written_`.
    void Remake(std::string_view mishap);
    void Connect();

    FolderLock lock_;
    std::string path_;
    StoredValues loaded_;

    // The writer's own, once it runs.
    std::optional<Database> database_;
    StoredValues written_;     ///< All that the file should hold, to make it again if it is missing.
    bool damaged_ = false;     ///< The file at `path_` must be moved aside before anything is written.
    bool needsRepair_ = false; ///< Its table must be rebuilt before anything is written.
    Log::Latch commitFault_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<SaveChanges> waiting_;
    std::int64_t flushesAsked_ = 0;
    std::int64_t flushesDone_ = 0;
    std::jthread writer_;
};

} // namespace lapfield
