/*
 * Fills an offer's row and, on a press of its button, sends the offer to OrderMgr and closes the
 * choice window. The row keeps a share of the offer, so the raw pointer in the message stays valid
 * even if the manager has drawn new offers.
 */
#include "features/orders/OrderSelectItemView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/orders/OrderMgr.h"
#include "features/orders/OrderSelectWindow.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

void OrderTeaskItemView::SetData(const std::optional<OrderTaskData>& task) {
    item_.Need("imgTask").SetActive(task.has_value());
    item_.Need("imgEmpty").SetActive(!task);
    item_.Need<Text>("txtValue").SetText(task ? task->num.ToRoundString() : "-");
    if (task)
        ToolMgr::SetSprite(item_.Need<Image>("imgTask/imgWorld"), WorldMgr::Instance().GetIconName(task->worldID));
}

OrderSelectItemView::OrderSelectItemView(Object& item) : item_(item) {
    cells_.Bind(item.Need("taskRoot/task"), item.Need("taskRoot"));
    item.Need<Button>("btnUpgrade").onClick.Connect(*this, [this] { OnBtnUpgradeClick(); });
}

void OrderSelectItemView::SetData(const std::shared_ptr<OrderShowInfo>& offer) {
    orderShowInfo_ = offer;
    item_.Need<Text>("txtTime").SetText(ToolMgr::Format3LengthTime(offer->GetOrderTime()));
    ToolMgr::SetSprite(item_.Need<Image>("btnUpgrade/imgChest"), OrderMgr::GetOrderChestName(offer->CurOrderType));

    // All three cells are always passed on, so an offer with one task leaves two without a value,
    // and those show "-".
    std::array<std::optional<OrderTaskData>, OrderShowInfo::MAX_TASKS> tasks;
    for (std::size_t i = 0; i < offer->taskKey.size(); ++i)
        tasks[i] = OrderTaskData{offer->taskKey[i], static_cast<double>(offer->taskValue[i])};
    cells_.Show(tasks);
}

void OrderSelectItemView::OnBtnUpgradeClick() const {
    OrderSelectWindow& window = OrderSelectWindow::Instance();
    // Once the window is closed, a further press must not choose a second time.
    if (!window.HasOpen())
        return;
    Send::SendMsg<SendType::SelectOrder>(orderShowInfo_.get());
    window.CloseWindow();
}

} // namespace lapfield
