/*
 * Places the active children cell by cell, row after row, by writing their layouts. Arrange
 * computes everything anew from the current children and sizes, so it can be repeated at will;
 * Canvas::UpdateLayout calls it for the grids that are shown.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

#include <algorithm>

namespace lapfield {

void GridLayoutGroup::Load(Fields& fields) {
    fields.Read("cellSize", cellSize);
    fields.Read("spacing", spacing);
    fields.Read("columns", columns_);
    fields.Read("paddingTop", paddingTop_);
    fields.Read("alignLeft", alignLeft_);
    fields.Read("shareWidth", shareWidth_);
    fields.Read("fitHeight", fitHeight_);
    // Arrange divides by the number of columns.
    columns_ = std::max(columns_, 1);
}

void GridLayoutGroup::Arrange() {
    std::vector<Object*> cells = Owner().Children();
    std::erase_if(cells, [](const Object* cell) { return !cell->IsActive(); });
    const auto count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns_;
        // With 3 columns and 5 cells the second row counts 2, which puts its cells at -0.5 and
        // +0.5 pitches from the centre. Aligned left it counts 3, and they go to -1 and 0.
        const auto inRow = static_cast<float>(alignLeft_ ? columns_ : std::min(columns_, count - row * columns_));
        Vec2 size = cellSize;
        // A width of 320 with a spacing of 10 gives three cells (320 + 10) / 3 - 10 = 100 each.
        if (shareWidth_)
            size.x = (Owner().LocalRect().Size().x + spacing.x) / inRow - spacing.x;
        const Vec2 pitch = size + spacing;
        const Vec2 topCentre(0.5f, 1.0f);
        cells[i]->Layout() = {.anchorMin = topCentre, .anchorMax = topCentre, .sizeDelta = size};
        cells[i]->SetAnchoredPosition({(static_cast<float>(i % columns_) - (inRow - 1.0f) * 0.5f) * pitch.x,
                                       -paddingTop_ - static_cast<float>(row) * pitch.y - size.y * 0.5f});
    }
    if (fitHeight_) {
        // Rounds up: 5 cells in 3 columns make 2 rows, and no cells make none.
        const int rows = (count + columns_ - 1) / columns_;
        Owner().Layout().sizeDelta.y = paddingTop_ + static_cast<float>(rows) * (cellSize.y + spacing.y);
    }
}

} // namespace lapfield
