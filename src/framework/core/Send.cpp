/*
 * Keeps one handler list per message and replaces a list whenever it changes, so a post in
 * progress goes on through the list it started with. A slot is null until something registers for
 * its message.
 */
#include "framework/core/Send.h"

#include "engine/core/Names.h"

#include <algorithm>

namespace lapfield {
namespace {

/// Whether no member of SendType has any of the values just after the last.
template <int... Beyond>
constexpr bool NoneAfterTheLast(std::integer_sequence<int, Beyond...> /*beyond*/) {
    constexpr int LAST = static_cast<int>(LAST_SEND_TYPE);
    return (detail::NameOfValue<static_cast<SendType>(LAST + 1 + Beyond)>().empty() && ...);
}

// Looks at the 64 values after the last; one that has a name stops the build.
static_assert(NoneAfterTheLast(std::make_integer_sequence<int, 64>()),
              "A message after LAST_SEND_TYPE would be posted past the end of the bus's table: make it the last");

} // namespace

void Send::Register(SendType type, const AnyCallBack& callback) {
    Handlers& handlers = HandlersOf(type);
    auto changed = handlers ? *handlers : std::vector<AnyCallBack>();
    // Dead handlers go first because equality compares only address and method: a new object at a
    // dead one's address would otherwise count as registered already.
    std::erase_if(changed, [](const AnyCallBack& handler) { return !handler.IsAlive(); });
    if (std::ranges::find(changed, callback) == changed.end())
        changed.push_back(callback);
    handlers = std::make_shared<const std::vector<AnyCallBack>>(std::move(changed));
}

void Send::Unregister(SendType type, const AnyCallBack& callback) {
    Handlers& handlers = HandlersOf(type);
    if (!handlers)
        return;
    auto changed = *handlers;
    std::erase(changed, callback);
    handlers = std::make_shared<const std::vector<AnyCallBack>>(std::move(changed));
}

void Send::Post(SendType type, const void* const* args) {
    const Handlers handlers = HandlersOf(type);
    if (!handlers)
        return;
    for (const AnyCallBack& handler : *handlers) {
        // Asked just before each call, since an earlier handler may have destroyed this one's
        // object.
        if (handler.IsAlive())
            handler.Call(args);
    }
}

Send::Handlers& Send::HandlersOf(SendType type) {
    return Instance().broadcastTable_[static_cast<std::size_t>(type)];
}

} // namespace lapfield
