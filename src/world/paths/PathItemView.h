// The paths of one road level of one world.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace lapfield {

namespace Splining {
class Spliner;
}

class PathItemView : public Component {
public:
    /// The road level less one.
    void SetRoadID(int roadID) { roadID_ = roadID; }

    /// Draws a lap at random. On the wider roads, the level of the speed-up refit opens the alternative laps.
    [[nodiscard]] Splining::Spliner* GetCarPath(int worldID, int speedUpLevel) const;

    /// Null when the template names none.
    [[nodiscard]] Splining::Spliner* EnterPath() const { return enterPathList_.empty() ? nullptr : enterPathList_[0]; }
    [[nodiscard]] Splining::Spliner* OuterPath() const { return outerPathList_.empty() ? nullptr : outerPathList_[0]; }

    /// The ordinary lap first.
    [[nodiscard]] const std::vector<Splining::Spliner*>& CarPathList() const { return carPathList_; }

protected:
    void Load(Fields& fields) override;

private:
    int roadID_ = 0;
    std::vector<Splining::Spliner*> carPathList_;
    std::vector<Splining::Spliner*> enterPathList_;
    std::vector<Splining::Spliner*> outerPathList_;
};

} // namespace lapfield
