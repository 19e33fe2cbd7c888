// The badge that flies in over the HUD, crosses from side to side, and leaves if nobody taps it.
#pragma once

#include "economy/hud/HudPart.h"
#include "engine/timing/Tween.h"
#include "framework/ui/TimeLabel.h"

#include <optional>

namespace lapfield {

class Image;

class FlyBonusProxy : public HudPart {
public:
    [[nodiscard]] static std::string SpriteName(int skinIndex);

    void Init() override;
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnFrame() override;

private:
    void Resume();
    void Reset();
    void RandomPos();
    void SetDir(int dir);
    void RepeMove();
    Routine CoMove();
    void Recycle();

    /// To that point, mirrored while the badge heads left.
    Tween FlyTo(Vec3 target, float seconds);
    void Halt();

    /// Hides the badge and starts the wait for the next.
    void StopAnim();

    void OnShowFlyBonus(bool isFree);
    void OnBtnRewardClick();
    void OnCheckADReady();
    void OnSuperMgrClickFly();

    std::optional<TimeLabel> txtTime_;
    Image* imgFill_ = nullptr;
    Tween moveTW_;
    RoutineHandle coMove_;
    Vec3 repePos_{0.0f}; ///< A world position.
    double startTime_ = 0.0;
    int skinIndex_ = 0;
    int dir_ = 1;
    bool isFree_ = false;
    bool isRecycle_ = false; ///< On its way out.
};

} // namespace lapfield
