// Fetches the remote document, applies its values and the player's A/B test, and caches them for the next start.
#pragma once

#include "engine/timing/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/remote/JsonInfo.h"

#include <string>

namespace lapfield {

class JsonMgr : public Singleton<JsonMgr> {
public:
    /// Restores the cached values and starts the download. JsonFinish follows exactly once: when the document has been
    /// applied, or after five seconds without one.
    void Init();

    /// Live: read a value when it is needed, or again on JsonFinish.
    [[nodiscard]] const JsonInfo& CurJsonInfo() const { return jsonInfo_; }

private:
    Routine Download(std::string url);
    Routine TimeOut();
    void OnDownloaded(const std::string& reply);
    void FinishReadJson();

    JsonInfo jsonInfo_;
    bool isOutTime_ = false;
    bool finishRead_ = false;
};

} // namespace lapfield
