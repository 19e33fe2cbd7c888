/*
 * Rounds the time up to whole seconds and rewrites the label only when that number differs.
 */
#include "framework/ui/TimeLabel.h"

#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"

#include <cmath>
#include <utility>

namespace lapfield {

void TimeLabel::SetTime(float secondsLeft) {
    const float seconds = std::ceil(secondsLeft);
    // The empty optional differs from any number, so the first call sets the text.
    if (std::exchange(shownSeconds_, seconds) != seconds)
        text_.SetText(format_ ? format_(seconds) : ToolMgr::FormatTime(seconds, "00:00"));
}

} // namespace lapfield
