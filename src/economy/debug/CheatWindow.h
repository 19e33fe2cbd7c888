// The developer's window: it wipes the save, shows the log, and hands out levels, money and order results.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class CheatWindow : public BaseWindowWrapper<CheatWindow> {
public:
    static void OnBtnLevelUpClick(int level);

    /// Adds 100 times 1000 to the power of `unit`.
    static void OnBtnAddGoldClick(int unit);
    static void OnBtnAddSuperGoldClick();
    static void OnBtnOrderOutTimeClick();
    static void OnBtnOrderCompleteClick();

protected:
    void InitCtrl() override;

private:
    static void OnBtnClearClick();
    void OnBtnLogClick();
};

/// Lets the template bind its object's Button to one of the window's public commands.
class CheatButton : public Component {
protected:
    void Load(Fields& fields) override;
};

} // namespace lapfield
