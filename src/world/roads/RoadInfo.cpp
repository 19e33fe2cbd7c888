/*
 * Derives the road level from the player's level at each query, and uses the stored level only to
 * announce a rise once.
 */
#include "world/roads/RoadInfo.h"

#include "economy/level/GradeMgr.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr int ROAD_UPGRADE_LEVEL = 15; // Player levels per road level.
constexpr int MAX_ADD_LEVLE = 2;

} // namespace

RoadInfo::RoadInfo(int stationID)
    : stationID_(stationID), curRoadLevel_(std::max(LocalSave::GetInt(SaveKey(), 1), 1)) {}

int RoadInfo::GetRoadLevel() {
    const int start = WorldMgr::WORLD_LEVEL * stationID_;
    const int levelsIntoWorld = std::max(GradeMgr::Instance().CurGrade(), start) - start;
    // In world 0, player level 14 gives 0 and road level 1; level 32 gives 2 and road level 3. A
    // player below the world's start counts as 0 levels in.
    const int level = 1 + std::min(levelsIntoWorld / ROAD_UPGRADE_LEVEL, MAX_ADD_LEVLE);
    if (level > curRoadLevel_) {
        // Stored before sending, so a receiver that asks for the level again does not trigger a
        // second message.
        curRoadLevel_ = level;
        LocalSave::SetInt(SaveKey(), level);
        Send::SendMsg<SendType::UnlockRoad>(stationID_, level);
    }
    return level;
}

} // namespace lapfield
