// Small shared operations on numbers, chance, colours, times, sprites and curves.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace lapfield {
class Image;
}

namespace lapfield::ToolMgr {

/// By repeated multiplication, so that prices come out the same on every machine. 1 for a power below 1.
[[nodiscard]] double Pow(double d, int p);

/// An index drawn by weight; -1 when the weights add up to nothing.
[[nodiscard]] int Probability(const std::vector<int>& list);

/// True with that chance.
[[nodiscard]] bool Probability(float value);

/// "RRGGBB" or "RRGGBBAA". Anything else is logged and gives white.
[[nodiscard]] Color HexToColor(std::string_view hex);

/// "mm:ss", without whole hours. All three time texts round up to whole seconds.
[[nodiscard]] std::string FormatTime(float time);

/// "mm:ss", "hh:mm" or "dd:hh", whichever fits; `des` when no time is left.
[[nodiscard]] std::string FormatTime(float time, std::string_view des);

/// "hh:mm:ss", without whole days.
[[nodiscard]] std::string Format3LengthTime(float time);

/// A missing sprite is logged and leaves the image without one. `setNative` gives the image the sprite's own size.
void SetSprite(Image& image, std::string_view spriteName, std::string_view atlasName = "UI", bool setNative = false);

/// Points along a quadratic curve, of which the last is `endPoint`.
[[nodiscard]] std::vector<Vec3> Bezier(Vec3 startPoint, Vec3 midPoint, Vec3 endPoint, int vertexCount);

} // namespace lapfield::ToolMgr
