/*
 * Fills the page with the current world's refits in sorted order and scrolls it to the top, both
 * when opening ends and a moment after the page is enabled.
 */
#include "economy/refits/RefitProxy.h"

#include "economy/refits/RefitMgr.h"
#include "engine/ui/ScrollRect.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr float SCROLL_DELAY = 0.1f;

} // namespace

void RefitProxy::OnOpen() {
    OpenList<SendType::GradeChange, SendType::RefitInfoChange, SendType::JsonFinish>(
        RefitMgr::Instance().GetSortRefitInfoList(WorldMgr::Instance().WorldID()));
}

void RefitProxy::OnEndOpen() {
    // Vertical position 1 is the top of the list, 0 the bottom.
    Owner().Need<ScrollRect>().SetVerticalPosition(1.0f);
}

void RefitProxy::OnEnabled() {
    StartRoutine(ScrollToTopSoon());
}

Routine RefitProxy::ScrollToTopSoon() {
    co_await Seconds{SCROLL_DELAY};
    OnEndOpen();
}

} // namespace lapfield
