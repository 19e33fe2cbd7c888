/*
 * Shows a row for each world and redraws the rows when worlds report changes. Messages only mark
 * the rows stale, and OnFrame does the work, so many messages between two frames cost one redraw.
 * Closing by button or by timer takes the same path through Close.
 */
#include "world/stations/StationWindow.h"

#include "engine/ui/ScrollRect.h"
#include "framework/sound/SettingsMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr float AUTO_CLOSE_TIME = 5.0f;

} // namespace

void StationWindow::InitCtrl() {
    itemViewList_.Bind(Owner().Need("Root/SR/content/btnStation"), Owner().Need("Root/SR/content"));
    growing_.Bind(Owner().Need("Root"));
    BindButton("Root/btnClose", [this] {
        SettingsMgr::Instance().PlaySound(SoundType::Click);
        Close();
    });
}

void StationWindow::InitMsg() {
    subscriptions_.Listen<SendType::UnlockStation>({this, &StationWindow::Refresh});
    subscriptions_.Listen<SendType::StationInfoChange>({this, &StationWindow::Refresh});
}

void StationWindow::OnOpen() {
    itemViewList_.Show(WorldMgr::Instance().WorldInfoList());
    itemViewList_.FitContent();
    growing_.Fit();
    Owner().Need<ScrollRect>("Root/SR").SetVerticalPosition(1.0f);
    if (WorldMgr::Instance().IsAutoClose())
        StartRoutine(AutoClose());
}

void StationWindow::OnFrame() {
    // Reads and clears the mark in one go; a message that arrives during the redraw sets it again
    // for the next frame.
    if (!std::exchange(isStale_, false))
        return;
    for (StationItemView& row : itemViewList_)
        row.Refresh();
}

Routine StationWindow::AutoClose() {
    co_await Seconds{AUTO_CLOSE_TIME};
    // The player may have closed the window during the wait.
    if (HasOpen())
        Close();
}

void StationWindow::Close() {
    // Cleared at the first close, by hand or by timer, so later openings start no timer.
    if (WorldMgr::Instance().IsAutoClose())
        WorldMgr::Instance().SetIsAutoClose(false);
    CloseWindow();
    Send::SendMsg<SendType::CloseStationWin>();
}

} // namespace lapfield
