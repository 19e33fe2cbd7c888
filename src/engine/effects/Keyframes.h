// A value that changes over the fractions 0 to 1 of something's time, given by keys.
#pragma once

#include "engine/templates/Fields.h"

#include <algorithm>

namespace lapfield {

/// Smooth slows down at every key.
enum class Interpolation { Smooth, Linear };

template <class T>
struct Keyframes {
    struct Key {
        float time = 0.0f;
        T value{};
    };

    /// The first and the last key hold outside their span. Without keys it gives `neutral`.
    [[nodiscard]] T At(float time, T neutral, Interpolation interpolation = Interpolation::Linear) const {
        if (keys.empty())
            return neutral;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin() || next == keys.end())
            return next == keys.end() ? keys.back().value : next->value;
        const Key& last = *(next - 1);
        float fraction = (time - last.time) / (next->time - last.time);
        if (interpolation == Interpolation::Smooth)
            fraction = glm::smoothstep(0.0f, 1.0f, fraction);
        if constexpr (std::is_same_v<T, Color>)
            return Color::Mix(last.value, next->value, fraction);
        else
            return glm::mix(last.value, next->value, fraction);
    }

    std::vector<Key> keys; ///< In order of time.
};

/// A map from times to values, or a list of evenly spaced values.
template <class T>
bool Parse(const Data& data, Keyframes<T>& out) {
    if (data.items.empty()) {
        data.Report("expected a list of values, or a map from times to values");
        return false;
    }
    Keyframes<T> read;
    const auto gaps = static_cast<float>(std::max<std::size_t>(data.items.size() - 1, 1));
    for (const Data& item : data.items) {
        const std::optional<float> time =
            data.kind == Data::Kind::Map ? ParseNumber<float>(item.key) : static_cast<float>(read.keys.size()) / gaps;
        if (!time || (!read.keys.empty() && *time <= read.keys.back().time)) {
            item.Report("expected a time later than the one before");
            return false;
        }
        read.keys.push_back({.time = *time});
        if (!Parse(item, read.keys.back().value))
            return false;
    }
    out = std::move(read);
    return true;
}

} // namespace lapfield
