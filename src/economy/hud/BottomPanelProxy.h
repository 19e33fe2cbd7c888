// The bottom of the HUD: the upgrade bar, and above it the side buttons with their red points and the countdown tips.
#pragma once

#include "economy/hud/CountdownTip.h"
#include "economy/hud/GatedButton.h"
#include "economy/hud/HudPart.h"

#include <optional>

namespace lapfield {

class UpgradeBar;

class BottomPanelProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnFrame() override;

private:
    void RefreshBtn();
    void RefreshReadPoint();
    void RefreshFacilityPoint();

    /// A refit of the world on screen can be taken now (FacilityMgr::HasRefitToTake).
    [[nodiscard]] static bool CanTakeRefit();

    /// The player has just reached a page of the facilities window that came after its button.
    [[nodiscard]] static bool HasNewFacility();

    void OnCanShowTeach(TeachInfo* step);
    void RefreshHands();
    void OnSetStationTip(bool show);
    void OnSaboteurDestorySuccess();
    void OnClearSaboteur();
    void FlashFacilities();
    void FlashOrder();

    void OnBtnWorldClick();
    void OnBtnWaitClick();
    void OnBtnOrderClick();
    void OnBtnRepairClick();

    UpgradeBar* bar_ = nullptr;
    HudPart* flyBonusProxy_ = nullptr;
    std::optional<GatedButton> facilities_;
    std::optional<GatedButton> world_;
    std::optional<GatedButton> order_;
    std::optional<Slide> repair_;
    std::optional<CountdownTip> managerTip_;
    std::optional<CountdownTip> ultraTip_;
    Object* handRepair_ = nullptr;
    Object* imgWaitNew_ = nullptr;
    bool videoReady_ = false; ///< As the facilities button's red point last saw it.
    Object* imgStationNew_ = nullptr;
    Object* imgOrderNew_ = nullptr;
};

} // namespace lapfield
