// Arranges the active children of a rectangle in rows of equal cells, from the top, each row centred.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class GridLayoutGroup : public Component {
public:
    void Arrange();

    [[nodiscard]] int Columns() const { return columns_; }
    /// Above the first row, in the rectangle's units.
    [[nodiscard]] float PaddingTop() const { return paddingTop_; }

    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};

protected:
    void Load(Fields& fields) override;

private:
    int columns_ = 1;
    float paddingTop_ = 0.0f;
    bool alignLeft_ = false;  ///< A short last row keeps to the columns above it instead.
    bool shareWidth_ = false; ///< The cells of a row share the rectangle's width, as tabs do.
    bool fitHeight_ = false;  ///< The grid's own rectangle grows and shrinks with its rows.
};

} // namespace lapfield
