// The HUD's order badge. While an order exists it shows its progress or how it ended, and a tap opens its window.
#pragma once

#include "economy/hud/HudPart.h"
#include "engine/timing/Tween.h"
#include "framework/ui/TimeLabel.h"

#include <optional>

namespace lapfield {

class Image;
class OrderTaskInfo;

class OrderProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

private:
    void Refresh();
    void Show();
    void Hide();
    void ShowTipTask();
    void SetProgress(OrderTaskInfo* task);
    void SetTime(float time) { clock_->SetTime(time); }

    Text* txtCount_ = nullptr;
    Image* imgFill_ = nullptr;
    std::optional<TimeLabel> clock_;
    float shownPercent_ = -1.0f;
    float showY_ = 0.0f; ///< Anchored y when shown, as its template places it.
    Tween moveTW_;
};

} // namespace lapfield
