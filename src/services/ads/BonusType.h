// What a rewarded video or a timed bonus is for.
#pragma once

#include <string>
#include <string_view>

namespace lapfield {

/// Stored and passed as its integer value: keep the order.
enum class BonusType {
    DoubleSpeed,
    DoubleGold,
    DoubleExp,
    FlyBonus,
    LevelUp,
    Offline,
    Boost,
    NewSkin,
    Spin,
    Repair,
    NewOrder,
    AddOrderTime,
    CollectOrderReward,
    Sign,
    Refit,
    SuperUpgrade,
};

/// An event name: "ad_reward_", Boost and "success" give "ad_reward_boost_success".
[[nodiscard]] std::string GetBonusDes(std::string_view key, BonusType bonusType, std::string_view endDes);

} // namespace lapfield
