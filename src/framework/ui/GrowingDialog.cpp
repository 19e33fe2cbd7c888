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
    // What the frame leaves free above and below it, for its cross and for the scene around it.
    constexpr float SCREEN_MARGIN = 60.0f;
    Object& content = frame_->Need("SR/content");
    const auto& grid = content.Need<GridLayoutGroup>();
    const auto cells = std::ranges::count_if(content.Children(), [](const Object* row) { return row->IsActive(); });
    const auto rows = static_cast<int>(std::ceil(static_cast<float>(cells) / static_cast<float>(grid.Columns())));
    const float pitch = grid.cellSize.y + grid.spacing.y;
    const float templateList = templateHeight_ - aroundList_;
    const float room = templateList + std::max(Canvas::Height() - Canvas::PHONE_HEIGHT, 0.0f);
    const float most = Canvas::Height() - 2.0f * SCREEN_MARGIN - aroundList_;
    // Whole rows: as many as the room holds, to the nearest, but no more than the screen does. Every row, with as much
    // room below the last as above the first; or some, ending with the spacing below the last of them.
    const auto listOf = [&](int shown) {
        return shown >= rows ? 2.0f * grid.PaddingTop() + static_cast<float>(rows) * pitch - grid.spacing.y
                             : grid.PaddingTop() + static_cast<float>(shown) * pitch;
    };
    int shown = std::min(rows, static_cast<int>(std::lround((room - grid.PaddingTop() + grid.spacing.y) / pitch)));
    while (shown > 1 && listOf(shown) > most)
        --shown;
    const float growth = listOf(shown) - templateList;
    frame_->Layout().sizeDelta.y = templateSize_ + growth;
    return growth;
}

} // namespace lapfield
