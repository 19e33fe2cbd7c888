// A component that shows something.
#pragma once

#include "engine/scene/Component.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lapfield {

class Painter;
struct Sprite;

/// The values that a drawing is made of, besides its place on the screen, in a row of bytes. Two looks are alike only
/// when each value is, so a drawing kept with its look is shown again only while nothing it came from changed.
class Look {
public:
    /// A plain value without padding, so that its bytes are all that it holds.
    template <typename T>
    requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
        bytes_.insert(bytes_.end(), bytes, bytes + text.size());
    }
    /// What of a sprite, or of none, decides its pictures.
    void Add(const Sprite* sprite);

    void Clear() { bytes_.clear(); }
    void Swap(Look& other) noexcept { bytes_.swap(other.bytes_); }
    bool operator==(const Look&) const = default;

private:
    std::vector<std::byte> bytes_;
};

class Drawable : public Component {
public:
    /// Called while live, any number of times between two steps or not at all. It may fill caches, but must neither
    /// change the game nor draw on chance.
    virtual void Draw(Painter& painter) = 0;

    /// Adds all that the drawing depends on besides its place, its fading, its clip and the screen: while that stays
    /// the same, the painter may show what it drew last instead of drawing again. False if it is drawn anew each time,
    /// as what draws lit meshes or what changes with time is.
    [[nodiscard]] virtual bool Describe(Look& /*look*/) const { return false; }

    /// Whether the drawing has seen this change while it was shown. From then on it is drawn with what moves.
    [[nodiscard]] bool HasMoved() const { return hasMoved_; }
    void SetMoved() { hasMoved_ = true; }

private:
    bool hasMoved_ = false;
};

} // namespace lapfield
