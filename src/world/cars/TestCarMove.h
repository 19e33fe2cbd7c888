// For authoring: put it on a car model, and it drives along a path at an even pace, drifting at the markers.
#pragma once

#include "engine/scene/Component.h"
#include "world/cars/Drifter.h"
#include "world/paths/VertexPath.h"

namespace lapfield {

class TrailRenderer;
namespace Splining {
class Spliner;
}

class TestCarMove : public Component {
protected:
    void Load(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void CheckDrift(Vec3 position);

    const Splining::Spliner* spliner_ = nullptr;
    Splining::EndOfPathInstruction endOfPathInstruction_ = Splining::EndOfPathInstruction::Loop;
    float speed_ = 30.0f;    ///< Units per second.
    float trailTime_ = 1.0f; ///< Seconds that the trails stay on after a drift.

    Object* carTR_ = nullptr;
    std::vector<TrailRenderer*> trailList_;
    Drifter drifter_;
    int lastDriftIndex_ = -1;
    float distance_ = 0.0f;
    float driftTime_ = 0.0f;
};

} // namespace lapfield
