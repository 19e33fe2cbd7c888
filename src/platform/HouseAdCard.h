// The house ad on screen: it lies above everything, takes every touch and counts down in game time.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace lapfield {

class HouseAdCard : public Component {
public:
    /// Null while another card is up, or without the template.
    [[nodiscard]] static HouseAdCard* Open();

    /// A rewarded card names its reward and can be closed early.
    void Play(float seconds, bool isRewarded);

    Signal<> onWatched; ///< The countdown has run out. The card stays a moment longer, while it fades.
    Signal<> onClosed;

private:
    Routine CountDown(float seconds);
    void ShowProgress(float elapsed, float seconds);
    void Close();
};

} // namespace lapfield
