#include "framework/ui/GrowingDialog.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace lapfield {

void GrowingDialog::Bind(Object& frame) {
    frame_ = &frame;
    templateHeight_ = frame.LocalRect().Size().y;
    templateSize_ = frame.Layout().sizeDelta.y;
    aroundList_ = templateHeight_ - frame.Need("SR").LocalRect().Size().y;
}

float GrowingDialog::Fit() {
    Object& content = frame_->Need("SR/content");
    const auto& grid = content.Need<GridLayoutGroup>();
    const auto cells = std::ranges::count_if(content.Children(), [](const Object* row) { return row->IsActive(); });
    const auto rows = std::ceil(static_cast<float>(cells) / static_cast<float>(grid.Columns()));
    const float pitch = grid.cellSize.y + grid.spacing.y;
    const float templateList = templateHeight_ - aroundList_;
    const float room = templateList + std::max(Canvas::Height() - Canvas::PHONE_HEIGHT, 0.0f);
    // Every row, with as much room below the last as above the first; or as many as fit whole, up to the next.
    float list = 2.0f * grid.PaddingTop() + rows * pitch - grid.spacing.y;
    if (list > room)
        list = grid.PaddingTop() + std::floor((room - grid.PaddingTop() + grid.spacing.y) / pitch) * pitch;
    const float growth = std::max(list - templateList, 0.0f);
    frame_->Layout().sizeDelta.y = templateSize_ + growth;
    return growth;
}

} // namespace lapfield
