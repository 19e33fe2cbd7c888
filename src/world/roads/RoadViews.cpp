/*
 * Finds each world's Road in the template and keeps only the current world's active, on every
 * change of world or player level. RoadMgr must be initialised first, or the roads receive no
 * RoadInfo and never pick a level.
 */
#include "world/roads/RoadViews.h"

#include "engine/core/Log.h"
#include "framework/core/Send.h"
#include "framework/pool/ObjectPool.h"
#include "world/roads/Road.h"
#include "world/roads/RoadMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {

void RoadViews::Init() {
    const Object* roadRoot = ObjectPool::Instance().Get("Road", "RoadRoot", false);
    if (!roadRoot)
        return;
    // Children beyond the number of worlds are ignored, and worlds without a child keep their null
    // entry.
    for (int worldID = 0; worldID < std::min(roadRoot->ChildCount(), WORLD_COUNT); ++worldID) {
        roadRootDic_[worldID] = roadRoot->Child(worldID).Get<Road>();
        if (Road* road = roadRootDic_[worldID])
            road->SetData(RoadMgr::Instance().GetRoadInfo(worldID));
        else
            Log::Error("{} has no Road", roadRoot->Child(worldID).Path());
    }
    Refresh();
    Send::RegisterMsg<SendType::WorldChange>({this, &RoadViews::Refresh});
    Send::RegisterMsg<SendType::GradeChange>({this, &RoadViews::Refresh});
}

void RoadViews::Refresh() {
    Road* shown = roadRootDic_[WorldMgr::Instance().WorldID()];
    for (const Road* road : roadRootDic_) {
        if (road)
            road->Owner().SetActive(road == shown);
    }
    // Only the shown road asks for its level, which may in turn send UnlockRoad for that world.
    if (shown)
        shown->Refresh();
}

} // namespace lapfield
