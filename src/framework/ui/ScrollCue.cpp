/*
 * Asks the scroll view anew in each frame, so scrolling or refilling needs no notice.
 */
#include "framework/ui/ScrollCue.h"

#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"

namespace lapfield {

void ScrollCue::OnFrame() {
    Owner().Need("arrow").SetActive(Owner().Parent()->Need<ScrollRect>("SR").HasMoreBelow());
}

} // namespace lapfield
