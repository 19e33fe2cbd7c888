// A driven game that starts from a save of its own, for the benchmark and the screenshots.
#pragma once

#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Renderer.h"
#include "platform/save/SqliteSave.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"

#include <array>

namespace lapfield {

/// Every window class the game has. Some show an empty page without the data that their callers give them. The log
/// comes last: what it shows differs from run to run, and so would the places of later pictures in the atlas.
inline constexpr std::array WINDOW_CLASSES{"BattleWindow",
                                           "BonusWindow",
                                           "CheatWindow",
                                           "CollectWindow",
                                           "FacilitiesWindow",
                                           "FlyConfirmWindow",
                                           "FlyWindow",
                                           "GameOverWindow",
                                           "LoadingWindow",
                                           "NewCarWindow",
                                           "OrderGetRewardWindow",
                                           "OrderOutTimeWindow",
                                           "OrderSelectWindow",
                                           "OrderWindow",
                                           "PurchWindow",
                                           "RateWindow",
                                           "RefitUpgradeWindow",
                                           "RefittingWindow",
                                           "RepairSaboteurWindow",
                                           "RestoreTipWindow",
                                           "RewardTipWindow",
                                           "SettingWindow",
                                           "SignTipWindow",
                                           "SkinTipWindow",
                                           "SkinWindow",
                                           "SpinTipWindow",
                                           "SpinWindow",
                                           "StationWindow",
                                           "SuperUpgradeWindow",
                                           "TipSaboteurWindow",
                                           "UnlockWindow",
                                           "WaitingWindow",
                                           "WorldTipWindow",
                                           "LogWindow"};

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
