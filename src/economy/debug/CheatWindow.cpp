/*
 * Offers shortcuts for testing in two ways. CheatWindow binds its own buttons for the log, for
 * wiping the store and for closing. A CheatButton instead takes a command and a number from its
 * template and, when clicked, hands them to Run, which calls the matching static handler of
 * CheatWindow. Those handlers go through the normal managers and messages, so the rest of the game
 * reacts as it would in play.
 */
#include "economy/debug/CheatWindow.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/debug/LogWindow.h"
#include "economy/level/GradeMgr.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"

namespace lapfield {
namespace {

constexpr double GIFT_GOLD = 100.0;
constexpr double GIFT_DIAMONDS = 5000.0;

enum class Command { LevelUp, AddGold, AddSuperGold, OrderOutTime, OrderComplete };

// Only LevelUp and AddGold use the argument, as levels to add and as the unit of the gold; the
// other commands ignore it. The handlers are static, so no CheatWindow has to be open.
void Run(Command command, int argument) {
    switch (command) {
    case Command::LevelUp:
        return CheatWindow::OnBtnLevelUpClick(argument);
    case Command::AddGold:
        return CheatWindow::OnBtnAddGoldClick(argument);
    case Command::AddSuperGold:
        return CheatWindow::OnBtnAddSuperGoldClick();
    case Command::OrderOutTime:
        return CheatWindow::OnBtnOrderOutTimeClick();
    case Command::OrderComplete:
        return CheatWindow::OnBtnOrderCompleteClick();
    }
}

} // namespace

void CheatWindow::OnBtnLevelUpClick(int level) {
    GradeMgr& grade = GradeMgr::Instance();
    // The level is an amount to add, not a target: grade 3 with an argument of 2 becomes 5.
    grade.SetCurGrade(grade.CurGrade() + level);
}

void CheatWindow::OnBtnAddGoldClick(int unit) {
    // The unit goes to SetNumber along with the 100, so one command can serve several buttons that
    // give different amounts.
    CurrencyMgr::Instance().AddGold(BigNumber().SetNumber(GIFT_GOLD, unit), GoldType::Gold);
}

void CheatWindow::OnBtnAddSuperGoldClick() {
    CurrencyMgr::Instance().AddGold(GIFT_DIAMONDS, GoldType::Diamond);
}

void CheatWindow::OnBtnOrderOutTimeClick() {
    Send::SendMsg<SendType::TestOrderFail>();
}

void CheatWindow::OnBtnOrderCompleteClick() {
    Send::SendMsg<SendType::TestOrderSuccess>();
}

void CheatWindow::InitCtrl() {
    BindButton("Root/btn/btnLog", [this] { OnBtnLogClick(); });
    BindButton("Root/btn/btnClear", OnBtnClearClick);
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void CheatWindow::OnBtnClearClick() {
    // The wipe must come before the quit. RequestQuit ends the frame loop in main, and Game::Quit
    // then still sends SaveLastTime, so the store has to be sealed by that time for the wipe to
    // last.
    Engine::Get().GetStore().WipeAndSeal();
    Engine::Get().RequestQuit();
}

void CheatWindow::OnBtnLogClick() {
    WindowMgr::Instance().OpenWindow<LogWindow>();
    CloseWindow();
}

void CheatButton::Load(Fields& fields) {
    Command command{};
    // Stays 0 when the template gives no argument; LevelUp would then set the grade it already
    // has.
    int argument = 0;
    fields.Read("argument", argument);
    // Without a command in the template nothing is connected, and the default in `command` is not
    // used. Both values are captured by copy, because these locals are gone by the time of a
    // click.
    if (fields.Read("command", command))
        Owner().Need<Button>().onClick.Connect(*this, [command, argument] { Run(command, argument); });
}

} // namespace lapfield
