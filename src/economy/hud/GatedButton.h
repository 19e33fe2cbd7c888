// A HUD button that stays hidden until its tutorial step opens, then slides in and is there from then on.
#pragma once

#include "economy/hud/Slide.h"

namespace lapfield {

class TeachInfo;
struct JsonInfo;

class GatedButton {
public:
    /// The button has a child "hand". `remoteSwitch` names the remote value that must allow its feature, if any.
    GatedButton(Object& button, int teachIndex, Slide::Track track, bool JsonInfo::*remoteSwitch = nullptr);

    [[nodiscard]] Object& Target() const { return slide_.Target(); }
    [[nodiscard]] TeachInfo* Step() const { return step_; }

    /// Shows the button at once if its step is done and its feature allowed, and hides it otherwise.
    void Refresh();

    /// The step opened while the HUD was closed or the feature was off, so its one CanShowTeach revealed nothing.
    [[nodiscard]] bool IsOverdue() const;

    /// If the step that opened is this button's: marks it done, slides the button in and sends NexTeach.
    void ShowBtn(const TeachInfo* opened);

    void ShowHand(bool show) const;

    /// The hand shows while the player has exactly the step's number of cars.
    void RefreshHand() const;

private:
    [[nodiscard]] bool IsAllowed() const;

    Slide slide_;
    Object& hand_;
    TeachInfo* step_;
    bool JsonInfo::*remoteSwitch_;
};

} // namespace lapfield
