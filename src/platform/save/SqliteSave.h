// The save in a data folder: checked and backed up at start, then written by a thread of its own.
#pragma once

#include "engine/core/Log.h"
#include "platform/save/Database.h"
#include "platform/save/FolderLock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lapfield {

class SqliteSave : public SaveFile {
public:
    /// Throws a StartupError if another game uses the folder, or if the save or its backup cannot be read for a reason
    /// other than damage; nothing on disk is changed then. A damaged save is logged and set aside; one that cannot be
    /// written is logged and played on.
    explicit SqliteSave(const std::string& folder);
    /// Logs an error if what was committed last could not be written.
    ~SqliteSave() override;

    /// What the save held when it was opened.
    [[nodiscard]] StoredValues Load() override { return loaded_; }
    void Commit(SaveChanges changes) override;
    void Flush() override;
    [[nodiscard]] SaveTrouble Trouble() const override { return trouble_; }

    /// The last write failed, so that something committed is not on disk.
    [[nodiscard]] bool IsBehind() const { return behind_; }

    /// Called at each step of writing a struck save again, by its name, so that a test can stop a game there.
    static inline void (*onRewriteStep)(std::string_view step) = nullptr;

private:
    void ReadOrRecover();
    void FinishRewrite();
    void WriteInBackground(const std::stop_token& stop);
    [[nodiscard]] bool TryWrite(const SaveChanges& changes);
    /// False while another game holds the folder at the save's path.
    [[nodiscard]] bool KeepLock();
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
    int failures_ = 0;         ///< Writes that have failed since the last that worked.
    std::chrono::system_clock::time_point lastWritten_ = std::chrono::system_clock::now();
    std::string lastFault_;
    std::chrono::steady_clock::time_point lastFailure_;
    Log::Latch commitFault_;

    std::atomic<SaveTrouble> trouble_ = SaveTrouble::None;
    std::atomic<bool> behind_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<SaveChanges> waiting_;
    std::int64_t flushesAsked_ = 0;
    std::int64_t flushesDone_ = 0;
    std::jthread writer_;
};

} // namespace lapfield
