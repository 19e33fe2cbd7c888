// The gold balloon: now and then it flies to the station, and waits there for a tap that pays.
#pragma once

#include "engine/timing/Tween.h"

namespace lapfield {

class BigNumber;
class BoxCollider;

class ClickGold {
public:
    explicit ClickGold(Object& itemGO);

    /// The balloon takes off from `anchor`. Without one it waits another interval.
    void OnUpdate(const Object* anchor);

    /// Pays the balloon's share of the flying bonus.
    void Click(const BigNumber& flyNum);

private:
    void SetActiveShow(Vec3 start);
    void SetLanded(bool isLanded);

    Object& rootGO_;
    Object& effectGO_;
    Object& handGO_; ///< Shows on the first balloon that lands, until it is tapped.
    BoxCollider& boxCollider_;
    Tween moveTW_;
    bool isShow_ = false;
    float curTime_ = 0.0f; ///< Seconds towards the next balloon.
};

} // namespace lapfield
