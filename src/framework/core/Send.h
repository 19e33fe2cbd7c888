// The message bus. Handlers run at once, in the order they registered, inside the sender's call.
#pragma once

#include "framework/core/SendType.h"
#include "framework/core/Singleton.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace lapfield {

namespace detail {

/// A parameter receives an argument of its exact type, by value or by const reference.
template <class Param, class Arg>
constexpr bool RECEIVES = std::is_same_v<Param, Arg> || std::is_same_v<Param, const Arg&>;

template <class Params, class Args>
constexpr bool TAKES_LEADING = false;

template <class... Args>
constexpr bool TAKES_LEADING<ArgList<>, ArgList<Args...>> = true;

template <class Param, class... Params, class Arg, class... Args>
constexpr bool TAKES_LEADING<ArgList<Param, Params...>, ArgList<Arg, Args...>> =
    RECEIVES<Param, Arg> ? TAKES_LEADING<ArgList<Params...>, ArgList<Args...>> : false;

/// A value is passed as an argument when it converts to the argument's type without narrowing.
template <class Given, class Arg>
concept PassesAs = std::is_convertible_v<Given, Arg> && requires(Given&& given) {
    Arg{std::forward<Given>(given)};
};

template <class Args, class... Given>
constexpr bool PASSES = false;

template <class... Args, class... Given>
constexpr bool PASSES<ArgList<Args...>, Given...> = [] {
    if constexpr (sizeof...(Args) == sizeof...(Given))
        return (PassesAs<Given, Args> && ...);
    else
        return false;
}();

} // namespace detail

/// One method of one object, with the message's arguments erased. Two are equal when they are the same method of the
/// same object.
class AnyCallBack {
public:
    [[nodiscard]] bool IsAlive() const { return !life_.expired(); }

    /// `args` point at values of the types that the method was checked against.
    void Call(const void* const* args) const { call_(*this, args); }

    bool operator==(const AnyCallBack& other) const { return receiver_ == other.receiver_ && method_ == other.method_; }

protected:
    template <class Receiver, class Class, class... Params>
    AnyCallBack(Receiver* receiver, void (Class::*method)(Params...))
        : receiver_(static_cast<Class*>(receiver)), life_(receiver->Life()), call_(&Invoke<Class, Params...>) {
        static_assert(sizeof(method) == sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
    }

private:
    template <class Class, class... Params>
    static void Invoke(const AnyCallBack& self, const void* const* args) {
        void (Class::*method)(Params...) = nullptr;
        std::memcpy(&method, self.method_.data(), sizeof(method));
        InvokeWith(static_cast<Class*>(self.receiver_), method, args, std::index_sequence_for<Params...>());
    }

    template <class Class, class... Params, std::size_t... Index>
    static void InvokeWith(Class* receiver, void (Class::*method)(Params...), [[maybe_unused]] const void* const* args,
                           std::index_sequence<Index...>) {
        (receiver->*method)(*static_cast<const std::remove_cvref_t<Params>*>(args[Index])...);
    }

    void* receiver_;
    std::array<char, sizeof(void (Tracked::*)())> method_{};
    Lifetime life_;
    void (*call_)(const AnyCallBack&, const void* const*);
};

/// A handler for the messages that carry `Args`, as in `{this, &TopPanelProxy::SetGold}`. The method's parameters
/// have exactly the types of the leading arguments, each by value or by const reference: it may leave out any number
/// of them from the end. The handler ends with its object.
template <class... Args>
class BroadcastCallBack : public AnyCallBack {
public:
    template <class Receiver, class Class, class... Params>
    requires detail::TAKES_LEADING<ArgList<Params...>, ArgList<Args...>>
    BroadcastCallBack(Receiver* receiver, void (Class::*method)(Params...)) : AnyCallBack(receiver, method) {}
};

namespace detail {

template <class... Args>
BroadcastCallBack<Args...> CallBackFor(ArgList<Args...>);

} // namespace detail

/// The handler type for one message.
template <SendType Type>
using CallBackOf = decltype(detail::CallBackFor(MessageArgs<Type>()));

class Send : public Singleton<Send> {
public:
    /// As in `RegisterMsg<SendType::GoldChange>({this, &WorldMgr::Refresh})`. Registering the same method of the same
    /// object again changes nothing.
    template <SendType Type>
    static void RegisterMsg(const CallBackOf<Type>& callback) {
        Register(Type, callback);
    }

    template <class... Args>
    static void RegisterMsg(Message<Args...> message, const BroadcastCallBack<Args...>& callback) {
        Register(message.Type(), callback);
    }

    template <SendType Type>
    static void UnregisterMsg(const CallBackOf<Type>& callback) {
        Unregister(Type, callback);
    }

    template <class... Args>
    static void UnregisterMsg(Message<Args...> message, const BroadcastCallBack<Args...>& callback) {
        Unregister(message.Type(), callback);
    }

    /// Calls the handlers that are registered now, whatever they register or unregister meanwhile. Each argument
    /// converts to the declared type without narrowing, as in `SendMsg<SendType::UltraTimeChange>(secondsLeft)`.
    template <SendType Type, class... Given>
    requires detail::PASSES<MessageArgs<Type>, Given...>
    static void SendMsg(Given&&... args) { SendMsg(MessageOf<Type>, std::forward<Given>(args)...); }

    template <class... Args, class... Given>
    requires detail::PASSES<ArgList<Args...>, Given...>
    static void SendMsg(Message<Args...> message, Given&&... args) {
        Deliver<Args...>(message.Type(), std::forward<Given>(args)...);
    }

private:
    /// The arguments stay where they are: handlers see them through pointers, during the post only.
    template <class... Args>
    static void Deliver(SendType type, const std::type_identity_t<Args>&... args) {
        const std::array<const void*, sizeof...(Args)> boxed{&args...};
        Post(type, boxed.data());
    }

    /// A list is replaced and never changed, so a post holds on to it instead of copying it.
    using Handlers = std::shared_ptr<const std::vector<AnyCallBack>>;

    static void Register(SendType type, const AnyCallBack& callback);
    static void Unregister(SendType type, const AnyCallBack& callback);
    static void Post(SendType type, const void* const* args);
    static Handlers& HandlersOf(SendType type);

    std::array<Handlers, static_cast<std::size_t>(LAST_SEND_TYPE) + 1> broadcastTable_;
};

} // namespace lapfield
