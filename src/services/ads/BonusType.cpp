/*
 * Builds analytics event names from a bonus type through a table indexed by the enum's value.
 */
#include "services/ads/BonusType.h"

#include <fmt/core.h>

#include <array>

namespace lapfield {
namespace {

constexpr std::array LABELS{
    "speed",
    "gold",
    "exp",
    "fly",
    "levelup",
    "offline",
    "boost",
    "skin",
    "spin",
    "repair",
    "new_order",
    "add_order_time",
    "collect_order_reward",
    "sign",
    "refit",
    "super_upgrade",
};
// Checks the count, 16 labels against 15 + 1, but not their order. SuperUpgrade has to stay the
// last enumerator for the check to cover them all.
static_assert(LABELS.size() == static_cast<std::size_t>(BonusType::SuperUpgrade) + 1);

} // namespace

std::string GetBonusDes(std::string_view key, BonusType bonusType, std::string_view endDes) {
    const auto index = static_cast<std::size_t>(bonusType);
    // A value outside the table gives an empty label instead of reading past its end. An empty
    // endDes also drops the underscore: "ad_reward_" and Spin give "ad_reward_spin".
    return fmt::format("{}{}{}{}", key, index < LABELS.size() ? LABELS[index] : "", endDes.empty() ? "" : "_", endDes);
}

} // namespace lapfield
