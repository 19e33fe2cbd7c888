// A list that reuses its rows: it copies a hidden template only when it runs out, and hides the rows it has over.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace lapfield {

/// A `View` is made from its row's `Object&`, never moves, and is given a record through `SetData`.
template <class View>
class RowList {
public:
    void Bind(Object& rowTemplate, Object& content) {
        rowTemplate_ = &rowTemplate;
        content_ = &content;
        rowTemplate.SetActive(false);
    }

    /// One row for each record, in order.
    template <class Records>
    void Show(Records&& records) {
        count_ = 0;
        for (auto&& record : records)
            NextView().SetData(record);
        for (std::size_t i = count_; i < rows_.size(); ++i)
            rows_[i]->SetActive(false);
    }

    /// Makes the content, which has a grid, end as far below the last row it shows as its first row lies below its
    /// top, so that a scroll stops there, and a view that shows whole rows at the top shows them at the end too.
    void FitContent() {
        const auto& grid = content_->Need<GridLayoutGroup>();
        const float rows = std::ceil(static_cast<float>(count_) / static_cast<float>(std::max(grid.Columns(), 1)));
        content_->Layout().sizeDelta.y =
            2.0f * grid.PaddingTop() + (grid.cellSize.y + grid.spacing.y) * rows - grid.spacing.y;
    }

    /// Over the views of the rows that are shown.
    [[nodiscard]] auto begin() { return views_.begin(); }
    [[nodiscard]] auto end() { return views_.begin() + static_cast<std::ptrdiff_t>(count_); }

private:
    View& NextView() {
        if (count_ == rows_.size())
            views_.emplace_back(*rows_.emplace_back(&rowTemplate_->Clone(content_)));
        rows_[count_]->SetActive(true);
        return views_[count_++];
    }

    Object* rowTemplate_ = nullptr;
    Object* content_ = nullptr;
    std::vector<Object*> rows_;
    std::deque<View> views_;
    std::size_t count_ = 0;
};

} // namespace lapfield
