/*
 * Boots the game from its first scene and checks the way from loading to the main state, with good
 * and with broken tables. It then checks which bus messages the app events become, and what a
 * switch of state does to the open windows.
 */
#include "app/GameStateMgr.h"
#include "engine/scene/Scene.h"
#include "framework/language/RefLanguage.h"
#include "framework/windows/WindowMgr.h"
#include "support/BusWatch.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LaunchTest : public EngineTest {
protected:
    void Boot() {
        engine->GetScene().Load("Boot");
        Step();
    }

    GameStateMgr& states = GameStateMgr::Instance();
    // A reference to the manager's own list, so each check sees the windows open at that moment.
    const std::vector<std::string>& openWindows = WindowMgr::Instance().OpenList();
};

TEST_F(LaunchTest, ShowsTheLoadingWindowUntilTheTablesAreThere) {
    device.language = SystemLanguage::Korean;
    Boot();
    EXPECT_THAT(openWindows, ElementsAre("LoadingWindow"));
    Wait(0.5f);
    // One line for each table; the next test breaks the same nine.
    EXPECT_EQ(log.Count("LoadTable:<"), 9);
    EXPECT_EQ(states.CurState(), GameState::Main);
    EXPECT_EQ(states.PreState(), GameState::Loading);
    EXPECT_THAT(openWindows, Not(Contains("LoadingWindow")));
    EXPECT_EQ(RefLanguage::CurLang(), SystemLanguage::Korean);
}

TEST_F(LaunchTest, ReachesTheMainStateOnBrokenTables) {
    // The rows have more cells than the header, and the byte 0xFF never occurs in valid UTF-8.
    for (const char* name : {"sign", "refit", "teach", "units", "offline", "language", "spin", "purch", "facility"})
        assets.Write(fmt::format("refdata/{}.tsv", name), "x\ny\tz\n\xff\t\x01\nw\n");
    Boot();
    Wait(2);
    EXPECT_EQ(states.CurState(), GameState::Main);
    // Broken tables must be reported as well as survived. Taking the errors also keeps them from
    // failing the test.
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(LaunchTest, TheLifeCycleBecomesMessages) {
    using enum SendType;
    Boot();
    Wait(0.5f);
    // Made after the boot, so messages sent during start-up do not count towards the first case.
    BusWatch<FocusOut, FocusOn, SaveLastTime, CheckOffline> bus;
    const std::pair<AppEvent, std::vector<SendType>> cases[] = {
        {AppEvent::FocusLost, {FocusOut, SaveLastTime}},
        {AppEvent::Pause, {FocusOut, SaveLastTime}},
        {AppEvent::Resume, {}},
        {AppEvent::FocusGained, {FocusOn, CheckOffline}},
        {AppEvent::Quit, {SaveLastTime}},
    };
    for (const auto& [event, messages] : cases) {
        engine->Notify(event);
        EXPECT_EQ(bus.Take(), messages) << EnumName(event);
    }
}

TEST_F(LaunchTest, EverySwitchClosesTheWindowsBeforeItEvenAFaultyOne) {
    Build("include: ui/UIRoot");
    states.SwitchState(GameState::Battle);
    EXPECT_THAT(openWindows, ElementsAre("BattleWindow"));
    states.SwitchState(GameState::GameOver);
    states.SwitchState(GameState::GameOver);
    EXPECT_THAT(openWindows, ElementsAre("GameOverWindow"));
    // The value 9 stands for no state: the old window still closes, none opens, and the log names
    // the number.
    states.SwitchState(static_cast<GameState>(9));
    EXPECT_THAT(openWindows, ElementsAre());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The Same State, Please Check Code", "Undefined:9"));
}

} // namespace
} // namespace lapfield
