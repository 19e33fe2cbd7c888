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

    /// The hand shows while the player has exactly the step's number of cars, until it is followed, and only once
    /// the hands of the steps that opened before it are followed (TeachMgr::MayShowHand).
    void RefreshHand() const;

    /// The player pressed the button: its hand never shows again.
    void FollowHand() const;

private:
    [[nodiscard]] bool IsAllowed() const;
    [[nodiscard]] static bool IsAllowed(bool JsonInfo::*remoteSwitch);

    Slide slide_;
    Object& hand_;
    TeachInfo* step_;
    bool JsonInfo::*remoteSwitch_;
};

} // namespace lapfield
