/*
 * Mirrors the state of OrderMgr in the badge: Refresh picks one of three panels or hides the
 * badge, and narrower messages update only the clock or the progress. The button's enabled flag
 * doubles as the mark that the badge is fully shown; Show sets it when the slide ends and Hide
 * clears it.
 */
#include "features/orders/OrderProxy.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/orders/OrderMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "world/stations/WorldMgr.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace lapfield {
namespace {

constexpr float HIDE_POS = 800.0f;
constexpr float MOVE_TIME = 0.35f;

} // namespace

void OrderProxy::Init() {
    Object& badge = Owner();
    txtCount_ = &badge.Need<Text>("orderBG/txtProgress");
    imgFill_ = &badge.Need<Image>("orderBG/imgFill");
    clock_.emplace(badge.Need<Text>("orderBG/txtTime"), ToolMgr::Format3LengthTime);
    // Read before Hide, which moves the badge to HIDE_POS and would otherwise be taken for the
    // shown place.
    showY_ = badge.AnchoredPosition().y;
    Hide();
}

void OrderProxy::OnOpen() {
    Refresh();
    OnClick("", [] { Send::SendMsg<SendType::BtnOrderClick>(); });
    Listen<SendType::RefreshOrder>({this, &OrderProxy::Refresh});
    Listen<SendType::OrderTaskDone>({this, &OrderProxy::Refresh});
    Listen<SendType::OrderTimeChange>({this, &OrderProxy::SetTime});
    Listen<SendType::OrderTaskCountChange>({this, &OrderProxy::SetProgress});
    Listen<SendType::WorldChange>({this, &OrderProxy::ShowTipTask});
}

void OrderProxy::Refresh() {
    const OrderState state = OrderMgr::Instance().State();
    if (state == OrderState::None) {
        Hide();
        return;
    }
    Owner().Need("orderBG").SetActive(state == OrderState::Doing);
    Owner().Need("getReward").SetActive(state == OrderState::Done);
    Owner().Need("addTime").SetActive(state == OrderState::OutTime);
    ShowTipTask();
    Show();
}

void OrderProxy::Show() {
    auto& button = Owner().Need<Button>();
    // A badge that is in place already stays there, so a refresh does not replay the slide.
    if (button.IsEnabled())
        return;
    // It starts behind the balances, and so fades in as it leaves them.
    const auto place = [&badge = Owner(), &group = Owner().Need<CanvasGroup>(), showY = showY_](float way) {
        Util::SetRectPosY(badge, glm::mix(HIDE_POS, showY, way));
        // Halfway through the slide the alpha is only 0.25.
        group.alpha = way * way;
    };
    // Put at its starting place before it becomes active, so that it does not appear at full alpha
    // first.
    place(0.0f);
    Owner().SetActive(true);
    moveTW_.Kill();
    moveTW_ = Tween::Progress(*this, MOVE_TIME, place).OnComplete([&button] { button.SetEnabled(true); });
}

void OrderProxy::Hide() {
    // A slide still running would go on moving the badge and enable the button at its end.
    moveTW_.Kill();
    Owner().Need<Button>().SetEnabled(false);
    Util::SetRectPosY(Owner(), HIDE_POS);
    Owner().SetActive(false);
}

void OrderProxy::ShowTipTask() {
    OrderMgr& orders = OrderMgr::Instance();
    const WorldMgr& worlds = WorldMgr::Instance();
    OrderTaskInfo* task = orders.CurOrderInfo().GetTipTaskInfo(worlds.WorldID());
    // Once all tasks are met there is nothing to point at, and the last values stay.
    if (!task)
        return;
    SetProgress(task);
    ToolMgr::SetSprite(Owner().Need<Image>("orderBG/icon/imgWorld"), worlds.GetIconName(task->WorldID()));
    SetTime(orders.OrderTime());
}

void OrderProxy::SetProgress(OrderTaskInfo* task) {
    imgFill_->fillAmount = task->GetProgress();
    const float percent = std::round(imgFill_->fillAmount * 100.0f);
    // The text is set only when the rounded percent changes: 27 laps of 540 show 5%, and the 28th
    // leaves it alone. The starting value of -1 matches no progress, so the first call writes.
    if (std::exchange(shownPercent_, percent) != percent)
        txtCount_->SetText(fmt::format("{:.0f}%", percent));
}

} // namespace lapfield
