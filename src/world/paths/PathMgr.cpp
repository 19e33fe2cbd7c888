/*
 * Collects the path levels of each world once, in Init(), and afterwards resolves each request
 * through the world's current road level. The three path getters share GetPathItemView() for the
 * level and Checked() for reporting a null path. The order of the children under the path root is
 * what ties a world's index to its levels.
 */
#include "world/paths/PathMgr.h"

#include "economy/refits/RefitMgr.h"
#include "engine/core/Log.h"
#include "framework/pool/ObjectPool.h"
#include "world/paths/PathItemView.h"
#include "world/roads/RoadMgr.h"

namespace lapfield {
namespace {

std::vector<PathItemView*> ListLevels(const Object& world) {
    std::vector<PathItemView*> levels;
    for (int i = 0; i < world.ChildCount(); ++i) {
        if (auto* level = world.Child(i).Get<PathItemView>()) {
            level->SetRoadID(i);
            levels.push_back(level);
        } else {
            Log::Error("PathItemView is null with station :{}", i);
        }
    }
    return levels;
}

} // namespace

// Passes the path through unchanged, null included. The key joins kind and station, so a missing
// enter path and a missing outer path of one world are tracked apart, and a path that is found
// clears only its own entry.
Splining::Spliner* PathMgr::Checked(Splining::Spliner* path, std::string_view kind, int stationID) const {
    const std::string fault = fmt::format("{} {}", kind, stationID);
    if (path)
        missing_.Clear(fault);
    else
        missing_.Error(fault, "{} spliner is null with stationID: {}", kind, stationID);
    return path;
}

void PathMgr::Init() {
    // Without the root, pathDic_ stays empty and every later lookup ends in the error branch of
    // GetPathItemView().
    const Object* pathRoot = ObjectPool::Instance().Get("Road", "PathRoot", false);
    if (!pathRoot)
        return;
    for (const Object* world : pathRoot->Children())
        pathDic_.push_back(ListLevels(*world));
}

PathItemView* PathMgr::GetPathItemView(int stationID) const {
    // Road levels start at 1, even for an unknown station, so the index is never negative and
    // needs only the upper check below. Road level 3 of station 1 needs three entries in
    // pathDic_[1].
    const int index = RoadMgr::Instance().GetRoadLevel(stationID) - 1;
    const std::string fault = fmt::format("level {} {}", stationID, index);
    if (stationID >= 0 && stationID < std::ssize(pathDic_) && index < std::ssize(pathDic_[stationID])) {
        missing_.Clear(fault);
        return pathDic_[stationID][index];
    }
    missing_.Error(fault, "PathDic not contains {}", index);
    return nullptr;
}

Splining::Spliner* PathMgr::GetEnterPath(int stationID) const {
    const PathItemView* level = GetPathItemView(stationID);
    return Checked(level ? level->EnterPath() : nullptr, "enter", stationID);
}

Splining::Spliner* PathMgr::GetOuterPath(int stationID) const {
    const PathItemView* level = GetPathItemView(stationID);
    return Checked(level ? level->OuterPath() : nullptr, "outer", stationID);
}

Splining::Spliner* PathMgr::GetCarPath(int stationID) const {
    const PathItemView* level = GetPathItemView(stationID);
    const int speedUpLevel = RefitMgr::Instance().GetRefitLevel(stationID, RefitType::SpeedUp);
    // A missing level is reported twice, once as a level and once as a path, under different keys.
    return Checked(level ? level->GetCarPath(stationID, speedUpLevel) : nullptr, "car path", stationID);
}

} // namespace lapfield
