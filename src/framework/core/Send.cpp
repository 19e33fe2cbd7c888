#include "framework/core/Send.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace lapfield {

void Send::RegisterMsg(SendType type, const BroadcastCallBack& callback) {
    Handlers& handlers = HandlersOf(type);
    auto changed = handlers ? *handlers : std::vector<BroadcastCallBack>();
    std::erase_if(changed, [](const BroadcastCallBack& handler) { return !handler.IsAlive(); });
    if (std::ranges::find(changed, callback) == changed.end())
        changed.push_back(callback);
    handlers = std::make_shared<const std::vector<BroadcastCallBack>>(std::move(changed));
}

void Send::UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
    Handlers& handlers = HandlersOf(type);
    if (!handlers)
        return;
    auto changed = *handlers;
    std::erase(changed, callback);
    handlers = std::make_shared<const std::vector<BroadcastCallBack>>(std::move(changed));
}

void Send::Post(SendType type, std::span<const MessageArg> args) {
    const Handlers handlers = HandlersOf(type);
    if (!handlers)
        return;
    for (const BroadcastCallBack& handler : *handlers) {
        if (handler.IsAlive() && !handler.Call(args))
            Log::Error("A handler of message {} takes other arguments than were sent", static_cast<int>(type));
    }
}

Send::Handlers& Send::HandlersOf(SendType type) {
    return Instance().broadcastTable_[static_cast<std::size_t>(type)];
}

} // namespace lapfield
