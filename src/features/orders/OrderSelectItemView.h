// An offer's row in the order choice: its time limit, its tasks, and the chest that starts it.
#pragma once

#include "framework/numbers/BigNumber.h"
#include "framework/ui/RowList.h"

#include <optional>

namespace lapfield {

struct OrderShowInfo;

struct OrderTaskData {
    int worldID = 0;
    BigNumber num; ///< The laps asked for.
};

/// One of an offer's three task cells.
class OrderTeaskItemView {
public:
    explicit OrderTeaskItemView(Object& item) : item_(item) {}

    /// Nothing leaves the cell empty.
    void SetData(const std::optional<OrderTaskData>& task);

private:
    Object& item_;
};

class OrderSelectItemView : public Tracked {
public:
    explicit OrderSelectItemView(Object& item);

    void SetData(const std::shared_ptr<OrderShowInfo>& offer);

private:
    void OnBtnUpgradeClick() const;

    Object& item_;
    RowList<OrderTeaskItemView> cells_;
    std::shared_ptr<OrderShowInfo> orderShowInfo_;
};

} // namespace lapfield
