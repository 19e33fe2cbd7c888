// The launcher: it loads the tables, sets the managers up, steps them, and turns the app's life cycle into messages.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace lapfield {

class Launch : public SingletonComponent<Launch> {
protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    static Routine InitClient();

    /// The order matters: a manager may use those before it, and bus handlers run in the order they registered.
    static void InitLogic();
    static void OnAppEvent(AppEvent event);
};

} // namespace lapfield
