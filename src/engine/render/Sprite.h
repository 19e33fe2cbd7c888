// A vector drawing. It becomes pixels only when it is drawn, at the size it has on the screen.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace lapfield {

class Assets;
struct Data;

struct Sprite {
    /// A malformed file is logged here; a missing one is the caller's to report.
    [[nodiscard]] static std::shared_ptr<Sprite> Load(Assets& assets, std::string_view path);

    [[nodiscard]] bool HasBorder() const { return borderMin + borderMax != Vec2(0.0f); }

    std::string name; ///< Without its folder.
    std::string svg;
    std::size_t digest = 0; ///< Of the drawing, to find its pictures in the atlas.
    Vec2 size{1.0f};        ///< Canvas units.

    /// It has no sharp edges, so a picture of its own size serves for every larger one.
    bool isSoft = false;

    /// What nine-slicing leaves unstretched: at the left and bottom, and at the right and top.
    Vec2 borderMin{0.0f};
    Vec2 borderMax{0.0f};
};

/// Reads the name of a sprite in "Atlas/UI/", or "none".
bool Parse(const Data& data, const Sprite*& out);

} // namespace lapfield
