// The player's level and experience on the HUD. While a level-up reward waits, its button takes the bar's place.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace lapfield {

class Image;

class LevelBar : public Tracked {
public:
    /// `head` has the children "levelProgress" and "btnLevel".
    explicit LevelBar(Object& head);

    void Refresh();
    void SetExp();
    void ShowButton() { SetLevelActive(true); }

    /// Sends a spark from a point of the scene into the bar.
    void CreateExpEffect(const Vec3& scenePoint);

private:
    void SetLevelActive(bool isCanUpgrade);

    Object& button_;
    Object& progress_;
    Object& bar_;
    Image& imgFill_;
    Tween expTween_;
    bool isSkipFillAnim_ = true;
};

} // namespace lapfield
