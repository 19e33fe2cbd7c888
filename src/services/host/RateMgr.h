// Paces and counts the rate-us prompt. Interstitial ads start only once it has been shown.
#pragma once

#include "framework/core/Singleton.h"

#include <cstdint>

namespace lapfield {

class RateMgr : public Singleton<RateMgr> {
public:
    void Init();

    /// Shows the prompt, at most once in two hours and whatever the player answered before.
    void OpenRate();
    [[nodiscard]] bool CanOpenRate() const { return ChangeWithOpen() && ChangeWithLast(); }

    [[nodiscard]] int RateCount() const { return rateCount_; }

private:
    void HasRate();
    [[nodiscard]] bool ChangeWithOpen() const;
    [[nodiscard]] bool ChangeWithLast() const;

    std::int64_t lastRateTime_ = 0; ///< Unix seconds; 0 for never.
    int rateCount_ = 0;
};

} // namespace lapfield
