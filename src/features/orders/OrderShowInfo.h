// One order, as it is offered and as it runs, and the JSON text in which orders are stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lapfield {

/// Both are stored as their integer values: keep the order.
enum class OrderType { None, Poor, Normal, Middle, High };
enum class OrderState { None, Doing, Done, OutTime };

struct OrderShowInfo {
    static constexpr int MAX_TASKS = 3;

    /// The time limit in seconds.
    [[nodiscard]] float GetOrderTime() const;

    OrderType CurOrderType = OrderType::None;
    OrderState CurOrderState = OrderState::None;
    std::vector<int> taskKey;            ///< The world of each task.
    std::vector<std::int64_t> taskValue; ///< The laps that each task asks for.
};

/// Shared, because the running order is the very offer that was picked, and may outlive the list.
using OrderOffers = std::vector<std::shared_ptr<OrderShowInfo>>;

[[nodiscard]] std::string ToJson(const OrderShowInfo& order);
[[nodiscard]] std::string ToJson(const OrderOffers& offers);

/// Both give nothing for a text that is malformed or describes an order that cannot exist.
[[nodiscard]] std::optional<OrderShowInfo> OrderFromJson(std::string_view text);
[[nodiscard]] std::optional<OrderOffers> OffersFromJson(std::string_view text);

} // namespace lapfield
