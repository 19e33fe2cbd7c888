// The HUD's boost button, with the time that the boost has left. It moves down to make room for a bonus offer.
#pragma once

#include "economy/hud/HudPart.h"
#include "economy/hud/Slide.h"
#include "framework/ui/TimeLabel.h"

namespace lapfield {

class BonusInfo;
class Button;
class TeachInfo;

class BoostPanelProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

private:
    void RefreshBoost();
    void RefreshHand();
    void ShowBoost();
    void Refresh(float secondsLeft);

    void OnMoveBoostRoot(bool isDown);
    void OnBonusTimeChange(BonusInfo* info, float secondsLeft);

    std::optional<Slide> slide_;
    std::optional<TimeLabel> txtTime_;
    Button* btnBoost_ = nullptr;
    Object* txtTimeRT_ = nullptr;
    Object* txtDesRT_ = nullptr;
    Object* hand_ = nullptr; ///< Shows while the first world has exactly the boost step's number of cars.
    TeachInfo* teachBoost_ = nullptr;
    float upY_ = 0.0f; ///< Anchored y with no bonus offer below it, as its template places it.
    Tween upgradeTW_;
};

} // namespace lapfield
