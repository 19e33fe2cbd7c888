// The tasks of the running order: the laps counted in each of its worlds.
#pragma once

#include "framework/numbers/BigNumber.h"

#include <deque>

namespace lapfield {

struct OrderShowInfo;

/// A world has one stored count and one stored target, which every task for that world shares.
class OrderTaskInfo {
public:
    explicit OrderTaskInfo(int worldID);

    /// Keeps the count.
    void SetData(const BigNumber& targetCount) { targetCount_ = targetCount; }
    void ClearData();

    /// Only laps of the task's own world count.
    void AddTaskCount(const BigNumber& num, int worldID);

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] bool IsDone() const { return taskCount_ >= targetCount_; }
    [[nodiscard]] bool IsBlank() const;

    /// Count over target; 1 for a target of 0.
    [[nodiscard]] float GetProgress() const;

    /// "12/540".
    [[nodiscard]] std::string GetDes() const;

private:
    int worldID_;
    BigNumber taskCount_;
    BigNumber targetCount_;
};

class OrderInfo {
public:
    /// Resumes from the stored counts of the order's worlds, and zeroes any that another world has left over.
    void SetData(const OrderShowInfo& showTask);
    void ClearData();

    /// True without tasks too.
    [[nodiscard]] bool IsDone() const;

    /// That world's task while it is unmet, else the last unmet one. Null when all are met.
    [[nodiscard]] OrderTaskInfo* GetTipTaskInfo(int worldID);
    [[nodiscard]] const std::deque<OrderTaskInfo>& TaskInfoList() const { return taskInfoList_; }

private:
    std::deque<OrderTaskInfo> taskInfoList_;
};

} // namespace lapfield
