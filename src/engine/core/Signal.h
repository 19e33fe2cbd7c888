// A list of listeners that something calls, such as a button's click.
#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace lapfield {

template <class... Args>
class Signal : public Tracked {
public:
    using ListenerId = int;

    /// The listener stays until it is disconnected or its owner is gone.
    ListenerId Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& old) { return old.owner.expired(); });
        listeners_.push_back({++lastId_, owner.Life(), std::move(listener)});
        return lastId_;
    }

    void Disconnect(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
    }

    /// Calls those who listen now, in the order they connected. They may connect and disconnect meanwhile.
    void Emit(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (!listener.owner.expired())
                listener.call(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        Lifetime owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

} // namespace lapfield
