// Shows the road of the world on screen, at its level.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"

namespace lapfield {

class Road;

class RoadViews : public Singleton<RoadViews> {
public:
    void Init();

private:
    void Refresh();

    PerWorld<Road*> roadRootDic_{}; ///< Null where the template has no road.
};

} // namespace lapfield
