// How a mesh is coloured and blended. One loaded from "Materials/<name>" is shared: a change shows wherever it is used.
#pragma once

#include "engine/core/Color.h"

#include <memory>

namespace lapfield {

class Assets;
struct Data;

enum class Blend { Opaque, Transparent, Additive };

struct Material {
    [[nodiscard]] static std::shared_ptr<Material> Load(Assets& assets, std::string_view path);

    /// Both multiply the mesh's own colours.
    Color color;
    Color tint;

    Blend blend = Blend::Opaque;
    bool lit = true;

    /// A see-through surface covers as much as this many sheets of it would, at the cost of one.
    int sheets = 1;

    /// Among the see-through things of the scene, a lower order is drawn first; within one order, the farthest.
    int order = 0;

    bool operator==(const Material&) const = default;
};

/// Reads the name of a material in "Materials/".
bool Parse(const Data& data, Material*& out);

} // namespace lapfield
