// The rows that show the running order's tasks, shared by the windows that show that order.
#pragma once

#include "framework/ui/RowList.h"

namespace lapfield {

class Image;
class OrderTaskInfo;
class Text;

class OrderTaskItemView {
public:
    explicit OrderTaskItemView(Object& item);

    void SetData(const OrderTaskInfo& taskInfo);

    /// Ignores a task that is not the one shown.
    void SetCount(const OrderTaskInfo& taskInfo);

private:
    Image& imgFill_;
    Image& imgWorld_;
    Text& txtCount_;
    Image& imgState_;
    int worldID_ = 0;
};

class OrderTaskList {
public:
    /// `root` is the window's card, sized for one row. It grows with every further one.
    void Bind(Object& root);
    void Refresh();
    void RefreshTask(const OrderTaskInfo& taskInfo);

private:
    RowList<OrderTaskItemView> rows_;
    Object* root_ = nullptr;
    float rowPitch_ = 0.0f;
    float heightWithoutRows_ = 0.0f;
};

} // namespace lapfield
