// A label that counts down. It may be set in every frame, as it builds a text only when the second has changed.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lapfield {

class Text;

class TimeLabel {
public:
    using Format = std::function<std::string(float seconds)>;

    /// Without a format: "mm:ss" down to "00:00", and "hh:mm" or "dd:hh" for longer times.
    explicit TimeLabel(Text& text, Format format = {}) : text_(text), format_(std::move(format)) {}

    void SetTime(float secondsLeft);

private:
    Text& text_;
    Format format_;
    std::optional<float> shownSeconds_;
};

} // namespace lapfield
