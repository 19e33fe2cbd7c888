/*
 * Counts laps against targets, with both numbers kept under keys that carry the world's number.
 * OrderInfo rebuilds its task list from an order, and each new task picks up the count already
 * stored for its world. OrderTaskInfo reports every counted lap by message, and OrderMgr answers a
 * met task by asking whether the whole order is done.
 */
#include "features/orders/OrderInfo.h"

#include "features/orders/OrderShowInfo.h"
#include "framework/core/Send.h"
#include "world/PerWorld.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace lapfield {
namespace {

BigNumber StoredCount(std::string_view key, int worldID) {
    // World 2 keeps its count under "ORDER_TASK_2", with 0 as the starting value.
    return {fmt::format("{}_{}", key, worldID), 0.0};
}

} // namespace

OrderTaskInfo::OrderTaskInfo(int worldID)
    : worldID_(worldID), taskCount_(StoredCount("ORDER_TASK", worldID)),
      targetCount_(StoredCount("ORDER_TARGET_TASK", worldID)) {}

void OrderTaskInfo::ClearData() {
    taskCount_.ResetBigNum(0.0);
    targetCount_.ResetBigNum(0.0);
}

void OrderTaskInfo::AddTaskCount(const BigNumber& num, int worldID) {
    if (worldID != worldID_)
        return;
    taskCount_.Add(num);
    Send::SendMsg<SendType::OrderTaskCountChange>(this);
    if (IsDone())
        Send::SendMsg<SendType::OrderTaskDone>(this);
}

bool OrderTaskInfo::IsBlank() const {
    return taskCount_.Number() == 0.0 && targetCount_.Number() == 0.0;
}

float OrderTaskInfo::GetProgress() const {
    if (targetCount_.Number() <= 0.0)
        return 1.0f;
    // The division works on a copy, so that reading the progress leaves the count alone.
    const double progress = BigNumber(taskCount_).Divide(targetCount_).TurnToDoble();
    // A double beyond the range of float has no defined conversion, hence the cap.
    return static_cast<float>(std::min<double>(progress, std::numeric_limits<float>::max()));
}

std::string OrderTaskInfo::GetDes() const {
    return taskCount_.ToRoundString() + "/" + targetCount_.ToRoundString();
}

void OrderInfo::SetData(const OrderShowInfo& showTask) {
    taskInfoList_.clear();
    for (std::size_t i = 0; i < showTask.taskKey.size(); ++i)
        taskInfoList_.emplace_back(showTask.taskKey[i]).SetData(static_cast<double>(showTask.taskValue[i]));

    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        if (std::ranges::count(showTask.taskKey, worldID) > 0)
            continue;
        // Building a task reads that world's stored numbers, and the blank check saves writing
        // zeroes over zeroes.
        if (OrderTaskInfo leftOver(worldID); !leftOver.IsBlank())
            leftOver.ClearData();
    }
}

void OrderInfo::ClearData() {
    for (OrderTaskInfo& task : taskInfoList_)
        task.ClearData();
    taskInfoList_.clear();
}

bool OrderInfo::IsDone() const {
    return std::ranges::all_of(taskInfoList_, &OrderTaskInfo::IsDone);
}

OrderTaskInfo* OrderInfo::GetTipTaskInfo(int worldID) {
    OrderTaskInfo* other = nullptr;
    for (OrderTaskInfo& task : taskInfoList_) {
        if (task.IsDone())
            continue;
        if (task.WorldID() == worldID)
            return &task;
        // Later unmet tasks overwrite earlier ones, so the last one is the fallback.
        other = &task;
    }
    return other;
}

} // namespace lapfield
