/*
 * Shows the boost's remaining time and the row of points for boosts collected so far. The controls
 * are looked up once in InitCtrl, both displays are filled before the window opens, and messages
 * refresh them afterwards. The ad button only sends ShowBoostAD.
 */
#include "features/bonuses/BonusWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr std::string_view POINT_GET_COLOR = "FA9337FF";
constexpr std::string_view POINT_UN_GET_COLOR = "A6A6A6FF";

void OnBtnADClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    Send::SendMsg<SendType::ShowBoostAD>();
}

} // namespace

void BonusWindow::InitCtrl() {
    Object& window = Owner();
    // Kept for the window's life; OnBonusTimeChange compares this pointer to pick out the boost.
    boostInfo_ = BonusMgr::Instance().GetBonusInfo(BonusType::Boost);
    txtTime_.emplace(window.Need<Text>("Root/Des/fill/txtTime"));
    imgFill_ = &window.Need<Image>("Root/Des/fill/imgFill");
    for (const char* label : {"Root/Des/txtTip/txtTip", "Root/Des/imgGet/txtGet"})
        window.Need<Text>(label).SetText(std::to_string(BonusMgr::BOOST_SUPER_COUNT));
    BindClose("Root/btnClose");
    BindButton("Root/btnAD", OnBtnADClick);
}

void BonusWindow::OnPreOpen() {
    RefreshTime();
    RefreshPoints();
}

void BonusWindow::InitMsg() {
    subscriptions_.Listen<SendType::BonusTimeChange>({this, &BonusWindow::OnBonusTimeChange});
    subscriptions_.Listen<SendType::BoostCountChange>({this, &BonusWindow::RefreshPoints});
}

void BonusWindow::RefreshTime() {
    imgFill_->fillAmount = boostInfo_->GetProgress();
    txtTime_->SetTime(boostInfo_->BonusTime());
}

void BonusWindow::RefreshPoints() {
    // Counts down once per point: with a count of 2, the tests see 2, 1, 0, so the first two
    // points are lit and the rest are grey.
    int toLight = BonusMgr::Instance().BoostCount();
    for (Image* point : Owner().Need("Root/Des/Point").GetInChildren<Image>())
        point->color = ToolMgr::HexToColor(toLight-- > 0 ? POINT_GET_COLOR : POINT_UN_GET_COLOR);
}

void BonusWindow::OnBonusTimeChange(BonusInfo* info) {
    // Other bonuses send the same message and must not redraw the boost's time.
    if (info == boostInfo_)
        RefreshTime();
}

} // namespace lapfield
