// Brings up one offer of a double bonus about every minute. The first is free and stays; the others last 15 seconds.
#pragma once

#include "engine/core/Handle.h"

#include <array>

namespace lapfield {

class BonusInfo;
class TeachInfo;

class OfferCycle : public Tracked {
public:
    static constexpr int BONUS_COUNT = 3;

    /// The bonuses take turns in this order. The free offer is always the first of them.
    explicit OfferCycle(const std::array<BonusInfo*, BONUS_COUNT>& bonuses) : bonuses_(bonuses) {}

    void Init();

    /// An offer that is due waits for its tutorial step, a ready ad and the HUD.
    void UpdateWaiting();
    void UpdateOnScreen();

    /// An offer is up, and has neither been rewarded nor run out.
    [[nodiscard]] bool IsDisplay() const { return isDisplay_; }

private:
    [[nodiscard]] BonusInfo* GetShowBonusInfo();
    void StartWaiting();

    std::array<BonusInfo*, BONUS_COUNT> bonuses_;
    TeachInfo* teachBonus_ = nullptr;
    int bonusIndex_ = 0;       ///< Of the next paid offer.
    float curShowTime_ = 0.0f; ///< Until the next offer.
    float curWaitTime_ = 0.0f; ///< Until the offer on screen leaves.
    bool isDisplay_ = false;
};

} // namespace lapfield
