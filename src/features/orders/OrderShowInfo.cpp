/*
 * Converts orders and offer lists to JSON text and reads them back. Reading goes through Parse and
 * then Read, which checks type, state and tasks in turn and gives up at the first value that does
 * not fit. Offers must have tasks, while a single order may lack them unless its state is Doing or
 * OutTime.
 */
#include "features/orders/OrderShowInfo.h"

#include "features/orders/OrderMgr.h"
#include "framework/util/JsonLimits.h"
#include "world/PerWorld.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace lapfield {
namespace {

using Json = nlohmann::ordered_json;

// These keys are the stored format. Renaming one makes existing texts unreadable, since a missing
// member fails the read.
constexpr const char* TYPE = "CurOrderType";
constexpr const char* STATE = "CurOrderState";
constexpr const char* WORLDS = "taskKey";
constexpr const char* LAPS = "taskValue";
constexpr const char* OFFERS = "target";

Json Write(const OrderShowInfo& order) {
    return {{TYPE, order.CurOrderType}, {STATE, order.CurOrderState}, {WORLDS, order.taskKey}, {LAPS, order.taskValue}};
}

/// Null where there is no such member.
const Json& Member(const Json& json, const char* name) {
    // Static, because the caller gets a reference. Anything that is not an object, such as a
    // failed parse, also ends up with this null.
    static const Json missing;
    return json.contains(name) ? json[name] : missing;
}

/// Reads a whole number from 0 to `last`.
template <class T>
bool ReadNumber(const Json& json, T last, T& out) {
    // Refuses negatives, fractions and strings. The comparison comes before the cast, so a huge
    // value cannot wrap into range: a state of 3 (OutTime) passes, 4 does not.
    if (!json.is_number_unsigned() || json.get<std::uint64_t>() > static_cast<std::uint64_t>(last))
        return false;
    out = static_cast<T>(json.get<std::uint64_t>());
    return true;
}

bool ReadTasks(const Json& worlds, const Json& laps, OrderShowInfo& order) {
    // Equal lengths are settled first, because the loop indexes both arrays with the same i.
    if (!worlds.is_array() || !laps.is_array() || worlds.size() != laps.size() ||
        worlds.size() > OrderShowInfo::MAX_TASKS)
        return false;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        int worldID = 0;
        // A world may appear once, so worlds [1, 1] fail at the second entry. A failure can leave
        // a half-filled order, which Read then discards.
        if (!ReadNumber(worlds[i], WORLD_COUNT - 1, worldID) || std::ranges::count(order.taskKey, worldID) > 0 ||
            !ReadNumber(laps[i], std::numeric_limits<std::int64_t>::max(), order.taskValue.emplace_back()))
            return false;
        order.taskKey.push_back(worldID);
    }
    return true;
}

std::optional<OrderShowInfo> Read(const Json& json) {
    OrderShowInfo order;
    if (ReadNumber(Member(json, TYPE), OrderType::High, order.CurOrderType) &&
        ReadNumber(Member(json, STATE), OrderState::OutTime, order.CurOrderState) &&
        ReadTasks(Member(json, WORLDS), Member(json, LAPS), order))
        return order;
    return std::nullopt;
}

Json Parse(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which the readers refuse like
    // any other wrong type.
    return IsWithinJsonLimits(text) ? Json::parse(text, nullptr, /*allow_exceptions=*/false) : Json();
}

} // namespace

float OrderShowInfo::GetOrderTime() const {
    return OrderMgr::GetOrderTime(CurOrderType);
}

std::string ToJson(const OrderShowInfo& order) {
    return Write(order).dump();
}

std::string ToJson(const OrderOffers& offers) {
    Json list = Json::array();
    for (const auto& offer : offers)
        list.push_back(Write(*offer));
    return Json{{OFFERS, std::move(list)}}.dump();
}

std::optional<OrderShowInfo> OrderFromJson(std::string_view text) {
    const std::optional<OrderShowInfo> order = Read(Parse(text));
    const bool runs =
        order && (order->CurOrderState == OrderState::Doing || order->CurOrderState == OrderState::OutTime);
    return runs && order->taskKey.empty() ? std::nullopt : order;
}

std::optional<OrderOffers> OffersFromJson(std::string_view text) {
    const Json json = Parse(text);
    const Json& list = Member(json, OFFERS);
    if (!list.is_array())
        return std::nullopt;
    OrderOffers offers;
    for (const Json& entry : list) {
        const std::optional<OrderShowInfo> offer = Read(entry);
        // One bad entry rejects the whole list. An empty array is still valid and gives an empty
        // list.
        if (!offer || offer->taskKey.empty())
            return std::nullopt;
        offers.push_back(std::make_shared<OrderShowInfo>(*offer));
    }
    return offers;
}

} // namespace lapfield
