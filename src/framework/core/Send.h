// The message bus. Handlers run at once, in the order they registered, inside the sender's call.
#pragma once

#include "framework/core/SendType.h"
#include "framework/core/Singleton.h"

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

namespace lapfield {

/// One argument of a message. It points at the sender's value, so it is good only during the post.
struct MessageArg {
    const std::type_info* type;
    const void* value;
};

/// One method of one object. The method takes the message's arguments with exactly the sender's types, by value or by
/// const reference, and may leave out any number of them from the end.
class BroadcastCallBack {
public:
    template <class Receiver, class Class, class... Params>
    BroadcastCallBack(Receiver* receiver, void (Class::*method)(Params...))
        : receiver_(receiver), life_(receiver->Life()) {
        static_assert(sizeof(method) == sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
        call_ = [receiver, method](std::span<const MessageArg> args) {
            return Unpack(static_cast<Class*>(receiver), method, args, std::index_sequence_for<Params...>());
        };
    }

    [[nodiscard]] bool IsAlive() const { return !life_.expired(); }

    /// False when the arguments are not the ones the method takes.
    [[nodiscard]] bool Call(std::span<const MessageArg> args) const { return call_(args); }

    bool operator==(const BroadcastCallBack& other) const {
        return receiver_ == other.receiver_ && method_ == other.method_;
    }

private:
    template <class Class, class... Params, std::size_t... Index>
    static bool Unpack(Class* receiver, void (Class::*method)(Params...), std::span<const MessageArg> args,
                       std::index_sequence<Index...>) {
        if (args.size() < sizeof...(Params) || (... || (*args[Index].type != typeid(Params))))
            return false;
        (receiver->*method)(*static_cast<const std::remove_cvref_t<Params>*>(args[Index].value)...);
        return true;
    }

    const void* receiver_;
    std::array<char, sizeof(void (Tracked::*)())> method_{};
    Lifetime life_;
    std::function<bool(std::span<const MessageArg>)> call_;
};

class Send : public Singleton<Send> {
public:
    /// As in `RegisterMsg(SendType::GoldChange, {this, &WorldMgr::Refresh})`. The handler ends with its object.
    /// Registering the same method of the same object again changes nothing.
    static void RegisterMsg(SendType type, const BroadcastCallBack& callback);
    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback);

    /// Calls the handlers that are registered now, whatever they register or unregister meanwhile.
    /// Records travel as pointers and texts as std::string.
    template <class... Args>
    static void SendMsg(SendType type, const Args&... args) {
        const std::array<MessageArg, sizeof...(Args)> boxed{MessageArg{&typeid(Args), &args}...};
        Post(type, boxed);
    }

private:
    /// A list is replaced and never changed, so a post holds on to it instead of copying it.
    using Handlers = std::shared_ptr<const std::vector<BroadcastCallBack>>;

    static void Post(SendType type, std::span<const MessageArg> args);
    static Handlers& HandlersOf(SendType type);

    std::array<Handlers, static_cast<std::size_t>(SendType::TryRewardNormalUpgrade) + 1> broadcastTable_;
};

} // namespace lapfield
