// Bus handlers and signal listeners that are dropped together, as when a window closes.
#pragma once

#include "engine/core/Signal.h"
#include "framework/core/Send.h"

namespace lapfield {

class Subscriptions {
public:
    /// As in `Listen<SendType::GoldChange>({this, &TopPanelProxy::SetGold})`.
    template <SendType Type>
    void Listen(const CallBackOf<Type>& callback) {
        Listen(MessageOf<Type>, callback);
    }

    template <class... Args>
    void Listen(Message<Args...> message, const BroadcastCallBack<Args...>& callback) {
        Send::RegisterMsg(message, callback);
        undo_.emplace_back([message, callback] { Send::UnregisterMsg(message, callback); });
    }

    /// As in `Connect(button.onClick, [this] { Close(); })`.
    template <class Listener, class... Args>
    void Connect(Signal<Args...>& signal, Listener listener) {
        const auto id = signal.Connect(life_, std::move(listener));
        undo_.emplace_back([source = Handle<Signal<Args...>>(&signal), id] {
            if (source)
                source->Disconnect(id);
        });
    }

    /// Posts whatever the signal emits as that message.
    template <SendType Type, class... Args>
    void Forward(Signal<Args...>& signal) {
        Connect(signal, [](Args... args) { Send::SendMsg<Type>(args...); });
    }

    void Clear() {
        for (const auto& undo : std::exchange(undo_, {}))
            undo();
    }

private:
    Tracked life_;
    std::vector<std::function<void()>> undo_;
};

} // namespace lapfield
