/*
 * Builds two windows and turns their buttons into messages. Closing the warning sends
 * ConfirmStopSaboteur, the signal that lets the saboteur set out. The repair button asks for a
 * rewarded ad, and the ad's callback sends RepairRoad.
 */
#include "features/saboteurs/SaboteurWindows.h"

#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/remote/JsonMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void TipSaboteurWindow::InitCtrl() {
    const std::string warning = RefLanguage::GetValue("Saboteur will destroying road");
    Owner().Need<Text>("Root/img/txtDes").SetText(warning + "\n" + RefLanguage::GetValue("Stop him"));
    BindButton("Root/btnClose", [this] { OnBtnCloseClick(); });
}

void TipSaboteurWindow::OnBtnCloseClick() {
    CloseWindow();
    Send::SendMsg<SendType::ConfirmStopSaboteur>();
}

void RepairSaboteurWindow::InitCtrl() {
    // Built once in InitCtrl from the setting, so it names the full length of the slowdown, not
    // the seconds left.
    const std::string damage =
        fmt::format("{} {}{}!", RefLanguage::GetValue("Car is slowed down for"),
                    JsonMgr::Instance().CurJsonInfo().saboteur_slowtime, RefLanguage::GetValue("s"));
    Owner().Need<Text>("Root/img/txtGold").SetText(damage);
    BindButton("Root/btnNoThank", [this] { CloseWindow(); });
    BindButton("Root/btnRepair", [this] { OnBtnRepairClick(); });
}

void RepairSaboteurWindow::OnBtnRepairClick() {
    CloseWindow();
    Admanager::Instance().ShowReward(BonusType::Repair, [] { Send::SendMsg<SendType::RepairRoad>(); });
}

} // namespace lapfield
