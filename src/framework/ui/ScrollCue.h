// A sign under a dialog's list that more rows lie below the view.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

/// Shows its child "arrow" while the scroll view "SR" beside it has rows below its view.
class ScrollCue : public Component {
protected:
    void OnFrame() override;
};

} // namespace lapfield
