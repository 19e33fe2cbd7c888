// A component that the main window or one of its panels hosts. It listens only while the HUD is open.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Subscriptions.h"

#include <string_view>
#include <vector>

namespace lapfield {

class HudPart : public Component {
public:
    /// Once, when the main window is created.
    virtual void Init() = 0;

    /// Refreshes from the managers and subscribes.
    virtual void OnOpen() = 0;

    /// An override calls the base, which drops the subscriptions.
    virtual void OnClose() { subscriptions_.Clear(); }

protected:
    /// Both last until the HUD closes.
    template <SendType Type>
    void Listen(const CallBackOf<Type>& callback) {
        subscriptions_.Listen<Type>(callback);
    }

    template <class... Args>
    void Listen(Message<Args...> message, const BroadcastCallBack<Args...>& callback) {
        subscriptions_.Listen(message, callback);
    }

    void OnClick(std::string_view buttonPath, std::function<void()> action);

private:
    Subscriptions subscriptions_;
};

/// The parts that a window or a panel hosts. Each call reaches them in the order given.
class HudParts {
public:
    /// Keeps the parts and calls their Init.
    void Init(std::vector<HudPart*> parts);
    void OnOpen() const;
    void OnClose() const;

private:
    std::vector<HudPart*> parts_;
};

} // namespace lapfield
