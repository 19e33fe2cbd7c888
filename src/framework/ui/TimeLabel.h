// A label that counts down. It may be set in every frame, as it builds a text only when the second has changed.
#pragma once

#include <optional>

namespace lapfield {

class Text;

class TimeLabel {
public:
    explicit TimeLabel(Text& text) : text_(text) {}

    /// "mm:ss" down to "00:00", and "hh:mm" or "dd:hh" for longer times.
    void SetTime(float secondsLeft);

private:
    Text& text_;
    std::optional<float> shownSeconds_;
};

} // namespace lapfield
