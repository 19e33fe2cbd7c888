/*
 * Clones the pool's marker onto every place of the current world, locked ones included. ParkMgr
 * must have filled its list by then, or no marker is made.
 */
#include "world/parking/ParkViews.h"

#include "engine/scene/Object.h"
#include "framework/pool/ObjectPool.h"
#include "world/parking/ParkMgr.h"

namespace lapfield {

void ParkViews::Init() {
    Object* original = ObjectPool::Instance().Get("Env", "Park", false);
    if (!original)
        return;
    original->SetActive(false);
    Object& root = Object::Create("ParkViews");
    for (const ParkInfo& place : ParkMgr::Instance().GetCurrentParkList()) {
        Object& marker = original->Clone(&root);
        marker.SetPosition(place.ParkPos());
        marker.SetActive(true);
    }
}

} // namespace lapfield
