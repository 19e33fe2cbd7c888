// Time that is bought with diamonds and runs down during play: what the super manager and the ultra pass share.
#pragma once

#include "framework/core/SendType.h"
#include "framework/numbers/BigNumber.h"
#include "framework/remote/JsonInfo.h"

namespace lapfield {

/// The first purchase is free. The time left survives restarts, and time away does not consume it.
class TimedPurchase {
public:
    [[nodiscard]] bool IsFirst() const { return isFirst_; }
    [[nodiscard]] float TimeLeft() const { return timeLeft_; }

    /// The message that carries the seconds left, at every change.
    [[nodiscard]] Message<float> TimeChange() const { return terms_.timeChange; }

    /// In diamonds, once the free purchase is used.
    [[nodiscard]] float Price() const;

    /// The seconds that the next purchase adds.
    [[nodiscard]] float OfferedTime() const;

    [[nodiscard]] bool CanBuy() const;
    void TryBuy();

protected:
    struct Terms {
        const char* firstKey;
        const char* timeKey;
        Message<float> timeChange;
        bool JsonInfo::*enable;
        float JsonInfo::*cost;
        float JsonInfo::*freeTime;
        float JsonInfo::*time;
    };

    explicit TimedPurchase(const Terms& terms) : terms_(terms) {}

    void Load();
    void SetCost();

    /// Spends one frame. False, with nothing spent, when no time is left or the remote switch is off.
    bool RunDown();

private:
    void SetTimeLeft(float seconds);

    Terms terms_;
    BigNumber costNum_;
    bool isFirst_ = true;
    float timeLeft_ = 0.0f;
};

} // namespace lapfield
