/*
 * Matches a road object's visible children to the level of its RoadInfo, and leaves them alone
 * while it has none.
 */
#include "world/roads/Road.h"

#include "world/roads/RoadInfo.h"
#include "world/scene/SceneTools.h"

namespace lapfield {

void Road::SetData(RoadInfo* roadInfo) {
    roadInfo_ = roadInfo;
    Refresh();
}

void Road::Refresh() {
    if (!roadInfo_)
        return;
    // Level 1 is child 0. The template may have fewer children than levels, hence the check before
    // Child().
    const int index = roadInfo_->GetRoadLevel() - 1;
    ShowOnlyChild(Owner(), index);
    if (const Object* parts = index < Owner().ChildCount() ? Owner().Child(index).Find("Parts") : nullptr)
        ShowOnlyChild(*parts, roadInfo_->StationID());
}

} // namespace lapfield
