/*
 * Shows one row per task of the running order and stretches the card to fit them. Refresh reloads
 * the rows from OrderMgr, while RefreshTask offers one changed task to every row and the row with
 * the same world takes it. Bind must come first, because it stores the card and the measurements
 * that Refresh uses.
 */
#include "features/orders/OrderTaskList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/orders/OrderMgr.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

OrderTaskItemView::OrderTaskItemView(Object& item)
    : imgFill_(item.Need<Image>("imgFill")), imgWorld_(item.Need<Image>("imgWorld")),
      txtCount_(item.Need<Text>("txtCount")), imgState_(item.Need<Image>("imgState")) {}

void OrderTaskItemView::SetData(const OrderTaskInfo& taskInfo) {
    worldID_ = taskInfo.WorldID();
    ToolMgr::SetSprite(imgWorld_, WorldMgr::Instance().GetIconName(worldID_));
    ToolMgr::SetSprite(imgState_, taskInfo.IsDone() ? "icon_check" : "icon_car");
    SetCount(taskInfo);
}

void OrderTaskItemView::SetCount(const OrderTaskInfo& taskInfo) {
    if (taskInfo.WorldID() != worldID_)
        return;
    imgFill_.fillAmount = taskInfo.GetProgress();
    txtCount_.SetText(taskInfo.GetDes());
}

void OrderTaskList::Bind(Object& root) {
    root_ = &root;
    Object& mission = root.Need("information/mission");
    rows_.Bind(mission.Need("count"), mission);
    const auto& grid = mission.Need<GridLayoutGroup>();
    rowPitch_ = grid.cellSize.y + grid.spacing.y;
    // Has to be measured while the card still has its one-row height. For a card of 500 and a
    // pitch of 80 this gives 420, and three tasks then make it 420 + 240 = 660.
    heightWithoutRows_ = root.Layout().sizeDelta.y - rowPitch_;
}

void OrderTaskList::Refresh() {
    const auto& tasks = OrderMgr::Instance().CurOrderInfo().TaskInfoList();
    rows_.Show(tasks);
    root_->Layout().sizeDelta.y = heightWithoutRows_ + rowPitch_ * static_cast<float>(tasks.size());
}

void OrderTaskList::RefreshTask(const OrderTaskInfo& taskInfo) {
    for (OrderTaskItemView& row : rows_)
        row.SetCount(taskInfo);
}

} // namespace lapfield
