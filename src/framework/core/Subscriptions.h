// Bus handlers and signal listeners that are dropped together, as when a window closes.
#pragma once

#include "engine/core/Signal.h"
#include "framework/core/Send.h"

namespace lapfield {

class Subscriptions {
public:
    /// As in `Listen(SendType::GoldChange, {this, &TopPanelProxy::SetGold})`.
    void Listen(SendType type, const BroadcastCallBack& callback) {
        Send::RegisterMsg(type, callback);
        undo_.emplace_back([type, callback] { Send::UnregisterMsg(type, callback); });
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
    template <class... Args>
    void Forward(Signal<Args...>& signal, SendType type) {
        Connect(signal, [type](Args... args) { Send::SendMsg(type, args...); });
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
