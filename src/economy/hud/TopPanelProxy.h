// The top of the HUD: the balances, the level, and the settings, wheel and new-car buttons.
#pragma once

#include "economy/hud/FlyingTips.h"
#include "economy/hud/GatedButton.h"
#include "economy/hud/HudPart.h"
#include "economy/hud/LevelBar.h"

#include <optional>

namespace lapfield {

class BigNumAnimText;

class TopPanelProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;

    /// Taps on the level text, which count only with --debug. The fifth opens the debug window.
    void SetClickCount(int count);

protected:
    void Load(Fields& fields) override;

private:
    void Refresh();
    void RefreshBtn();
    void SetGold();
    void SetSuper();
    void SetSettingIcon();
    void CheckSignAnim();

    void OnCanShowTeach(TeachInfo* step);
    void RefreshHands();
    void OnMoveBoostRoot(bool isDown);
    void OnBtnLevelClick();
    void OnBtnSettingClick();
    void OnBtnSpinClick();
    void OnBtnNewCarClick();

    int clickCount_ = 0;
    float spinUpY_ = 0.0f;           ///< The wheel button's anchored y, as its template places it.
    std::optional<float> spinDownY_; ///< Its anchored y while a bonus offer is shown; the template gives it.
    BigNumAnimText* txtGold_ = nullptr;
    BigNumAnimText* txtSuper_ = nullptr;
    std::optional<LevelBar> level_;
    std::optional<FlyingTips> tips_;
    std::optional<GatedButton> newCar_;
    std::optional<GatedButton> spin_;
    HudParts parts_; ///< The features that the panel hosts.
};

} // namespace lapfield
