/*
 * Looks up the first child's renderer once, at creation; a missing child and a child without a
 * renderer log the same error.
 */
#include "world/cars/SpawnMeshProxy.h"

#include "engine/core/Log.h"
#include "engine/models/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace lapfield {

void SpawnMeshProxy::OnCreated() {
    meshFilter_ = Owner().ChildCount() > 0 ? Owner().Child(0).Get<MeshRenderer>() : nullptr;
    if (!meshFilter_)
        Log::Error("Mesh Filter is null : {}", Owner().Name());
}

} // namespace lapfield
