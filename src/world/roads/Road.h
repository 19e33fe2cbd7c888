// The road object of one world. Child k is road level k + 1.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class RoadInfo;

class Road : public Component {
public:
    void SetData(RoadInfo* roadInfo);

    /// Shows the present level and, of that level's "Parts", the one with the world's index.
    void Refresh();

private:
    RoadInfo* roadInfo_ = nullptr;
};

} // namespace lapfield
