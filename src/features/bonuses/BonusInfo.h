// A multiplier that runs for a time. Only play counts it down, so time away never shortens it.
#pragma once

#include "framework/core/SendType.h"
#include "services/ads/BonusType.h"

namespace lapfield {

class BonusInfo {
public:
    virtual ~BonusInfo() = default;

    /// Takes up the stored time, and posts nothing.
    void Load();

    /// Announces the restored time.
    void StartBattle();
    void Update();

    /// Adds one reward's seconds to what is left.
    virtual void Reward();

    [[nodiscard]] BonusType GetBonusType() const { return kind_.bonusType; }
    [[nodiscard]] bool IsBonusUp() const { return bonusTime_ > 0.0f; }
    [[nodiscard]] float GetGlobalValue() const { return IsBonusUp() ? UP_GLOBAL_VALUE : 1.0f; }

    /// Seconds left. The last step may leave slightly less than none.
    [[nodiscard]] float BonusTime() const { return bonusTime_; }

    /// The time left as a fraction of the most that can be saved up.
    [[nodiscard]] float GetProgress() const;

protected:
    struct Kind {
        BonusType bonusType;
        std::string_view saveKey;
        float totalUpTime; ///< Seconds for each reward.
        Message<> sendType;
        Message<> overSendType;
    };

    explicit BonusInfo(Kind kind) : kind_(kind) {}

    void SetBonusTime(float seconds);

    const Kind kind_;

private:
    static constexpr float UP_GLOBAL_VALUE = 2.0f;

    void PostTime();

    float bonusTime_ = 0.0f;
};

struct BonusSpeedInfo : BonusInfo {
    BonusSpeedInfo();
};

struct BonusEarnInfo : BonusInfo {
    BonusEarnInfo();
};

struct BonusExpInfo : BonusInfo {
    BonusExpInfo();
};

/// A second doubling of gold, on top of double gold.
struct BoostInfo : BonusInfo {
    BoostInfo();
    void Reward() override;
};

} // namespace lapfield
