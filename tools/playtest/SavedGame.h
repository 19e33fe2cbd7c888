// A driven game that starts from a save of its own, for the benchmark and the screenshots.
#pragma once

#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Renderer.h"
#include "platform/save/SqliteSave.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"

namespace lapfield {

class SavedGame : TempFolder, public Driver {
public:
    explicit SavedGame(StoredValues save) {
        SqliteSave(Path()).Commit({.values = std::move(save)});
        config.dataDir = Path();
        config.language = SystemLanguage::English;
    }

    /// Long enough for the queues to fill and the cars to spread over their tracks.
    static constexpr double WARM_UP_SECONDS = 60.0;

    void WarmUp() {
        Start();
        Wait(WARM_UP_SECONDS);
    }

    /// The super manager opens some, which would hide the world.
    void CloseDialogs() {
        for (const std::string& window : Windows()) {
            if (window != "MainWindow")
                WindowMgr::Instance().CloseWindow(window);
        }
        Wait(1.0);
    }

    FrameStats Frame() {
        Step();
        return GetRenderer().DrawOffscreen();
    }
};

} // namespace lapfield
