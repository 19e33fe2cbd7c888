// The offer of a double bonus on the HUD.
#pragma once

#include "economy/hud/HudPart.h"
#include "engine/core/Color.h"
#include "engine/timing/Tween.h"
#include "services/ads/BonusType.h"

namespace lapfield {

class BonusInfo;
class Button;
class Image;

class BonusPanelProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

protected:
    void Load(Fields& fields) override;

private:
    /// The first offer, which costs no ad, has not been taken yet.
    [[nodiscard]] static bool IsFree();

    void SetData(BonusType type);
    void ShowBonus();
    void HideBonus();
    void RefreshHand();

    void OnShowBonusView(BonusInfo* info);
    void OnFreeStateChange(const std::string& key);
    void SetProgress(float fraction);
    void OnBtnBonusClick();

    // One colour each for speed, gold and experience.
    std::vector<Color> bottomColor_;
    std::vector<Color> lightColor_;
    std::vector<Color> imgFillBottomColor_;
    std::vector<Color> imgFillColor_;

    Object* bonusRT_ = nullptr;
    Button* btnBonus_ = nullptr;
    Image* imgFill_ = nullptr;
    Tween scaleTW_;
    BonusInfo* bonusInfo_ = nullptr;
    bool isFree_ = false;
};

} // namespace lapfield
