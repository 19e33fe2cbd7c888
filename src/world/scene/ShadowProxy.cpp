/*
 * Picks the sprite's colour from a list by world id each time the object is enabled; a later world
 * change alone does not recolour it.
 */
#include "world/scene/ShadowProxy.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {

void ShadowProxy::Load(Fields& fields) {
    fields.Read("colorList", colorList_);
}

void ShadowProxy::OnEnabled() {
    if (colorList_.empty())
        return;
    // With three colours, world 5 takes entry 2. The empty list has already returned, so last is
    // never -1.
    const int last = static_cast<int>(colorList_.size()) - 1;
    Owner().Need<SpriteRenderer>().color = colorList_[std::min(WorldMgr::Instance().WorldID(), last)];
}

} // namespace lapfield
