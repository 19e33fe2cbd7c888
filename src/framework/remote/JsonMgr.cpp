/*
 * Init restores the cached values, then runs a download and a time limit side by side. Whichever
 * ends the wait first calls FinishReadJson, which lets only its first call send JsonFinish. Both
 * routines share isOutTime_: once it is set, a document that still arrives is not applied, so the
 * values do not change after listeners were told.
 */
#include "framework/remote/JsonMgr.h"

#include "engine/device/Device.h"
#include "framework/core/AppOptions.h"
#include "framework/core/AppSettings.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "framework/remote/RemoteValues.h"

namespace lapfield {
namespace {

// Counts the retries and not the tries: the loop runs from 0 to 3, so the address is asked up to
// four times.
constexpr int TOTAL_RETRY = 3;
constexpr float OUT_TIME = 5.0f;

} // namespace

void JsonMgr::Init() {
    RemoteValues::Restore(jsonInfo_);
    // An address in the options wins over the one in the settings. With both empty nothing is
    // downloaded, and TimeOut alone ends the wait.
    const std::string& given = AppOptions::Instance().remoteConfigUrl;
    const std::string& url = given.empty() ? AppSettings::Instance().remoteConfigUrl : given;
    if (!url.empty())
        CoDelegator::Coroutine(Download(url));
    CoDelegator::Coroutine(TimeOut());
}

Routine JsonMgr::Download(std::string url) {
    for (int retry = 0; retry <= TOTAL_RETRY; ++retry) {
        Log::Info("【JsonMgr】Download Start :{}", url);
        const std::unique_ptr<HttpRequest> request = Engine::Get().GetDevice().http.Get(url);
        std::optional<HttpReply> reply;
        while (!reply) {
            co_await NextFrame{};
            reply = request->Poll();
        }
        co_await NextFrame{};
        // Only a reported error is tried again. An empty or unusable body ends the download, and
        // TimeOut then sends JsonFinish.
        if (reply->error.empty()) {
            OnDownloaded(reply->body);
            co_return;
        }
        Log::Error("【JsonMgr】Failed Done{} ({})", url, reply->error);
    }
}

Routine JsonMgr::TimeOut() {
    co_await Seconds{OUT_TIME};
    isOutTime_ = true;
    FinishReadJson();
}

void JsonMgr::OnDownloaded(const std::string& reply) {
    if (reply.empty()) {
        Log::Warning("【JsonMgr】url is null");
        return;
    }
    Log::Info("【JsonMgr】download url Successed,out time: {}", isOutTime_ ? "True" : "False");
    if (!isOutTime_ && RemoteValues::ReadyJson(reply, jsonInfo_))
        FinishReadJson();
}

void JsonMgr::FinishReadJson() {
    if (std::exchange(finishRead_, true))
        return;
    Log::Info("【JsonMgr】{}", isOutTime_ ? "OutTime" : "JsonFinishRead!");
    Send::SendMsg<SendType::JsonFinish>();
}

} // namespace lapfield
