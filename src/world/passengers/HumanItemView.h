// A figure that follows one passenger: it walks, fidgets in the queue, and is unseen in the station and the car.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class Animator;
class HumanInfo;

class HumanItemView : public Component {
public:
    void SetData(const HumanInfo& humanInfo);

    /// Frees and hides the figure.
    void ClearData();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SyncPos();
    void UpdateAnim();
    void ResetWaitTime();

    const HumanInfo* humanInfo_ = nullptr;
    Animator* animator_ = nullptr;
    Object* humanGO_ = nullptr;
    Object* nitroGO_ = nullptr;
    float placedAt_ = 0.0f; ///< The walk time that the figure shows.
    float curTime_ = 0.0f;  ///< Counts towards the next fidget, at `waitTime_`.
    float waitTime_ = 0.0f;
};

} // namespace lapfield
