/*
 * Reads three lists of paths from the template and draws a car's lap from one of them. The draw
 * depends on the road level set by SetRoadID(), on the world and on the refit level passed in.
 */
#include "world/paths/PathItemView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "world/paths/Spliner.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr int MIN_ROAD_COUNT = 1; // The index of the first alternative lap.
constexpr int ALTERNATIVE_LAPS_LEVEL = 3;
constexpr int ALL_LAPS_OPEN_WORLD = 1;

std::vector<Splining::Spliner*> ReadPaths(Fields& fields, std::string_view key) {
    std::vector<Object*> objects;
    fields.Read(key, objects);
    std::vector<Splining::Spliner*> paths;
    paths.reserve(objects.size());
    // An object that is null or has no Spliner keeps its place as a null entry, so the order of
    // the template holds and index 0 stays the ordinary lap. Callers must therefore expect null
    // from a list that is not empty.
    for (const Object* object : objects)
        paths.push_back(object ? object->Get<Splining::Spliner>() : nullptr);
    return paths;
}

} // namespace

Splining::Spliner* PathItemView::GetCarPath(int worldID, int speedUpLevel) const {
    const auto count = static_cast<int>(carPathList_.size());
    if (count == 0) {
        Log::Error("Try get the car path fail {}", count);
        return nullptr;
    }
    // The first road level and world 1 draw from the whole list, whatever the refit level.
    if (roadID_ == 0 || worldID == ALL_LAPS_OPEN_WORLD)
        return carPathList_[Random::Range(0, count)];
    // With three laps, refit level 3 draws index 1 or 2, never the ordinary lap. With a single
    // lap, the min keeps the index at 0.
    if (speedUpLevel >= ALTERNATIVE_LAPS_LEVEL)
        return carPathList_[std::min(Random::Range(MIN_ROAD_COUNT, count), count - 1)];
    return carPathList_[0];
}

void PathItemView::Load(Fields& fields) {
    carPathList_ = ReadPaths(fields, "carPathList");
    enterPathList_ = ReadPaths(fields, "enterPathList");
    outerPathList_ = ReadPaths(fields, "outerPathList");
}

} // namespace lapfield
