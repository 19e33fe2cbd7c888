// A pooled trail that follows a car, stays behind to fade when it is let go, and then returns to the pool.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace lapfield {

class TrailRenderer;

class CarTrail : public Component {
public:
    /// Starts the trail afresh from where it is now.
    void ShowTrail();

    /// Lets go of the car. When the world changes there is no fade.
    void ClearTrail(bool isStationChange);

    /// A faster car's trail lasts less long, so that its length stays the same.
    void SetTrailTime(float speedTime);

protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    Routine FadeOut();
    void Recycle();
    void OnWorldChange();

    std::vector<TrailRenderer*> trailList_;
    float originTime_ = 1.5f; ///< Seconds at car speed 1.
    float delayTime_ = 0.0f;
    RoutineHandle fade_;
};

} // namespace lapfield
