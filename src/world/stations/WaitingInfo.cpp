/*
 * Gives each waiting-area upgrade its starting figures and its attribute text, and announces
 * purchases. The shared base gets the figures through the constructors, so the three kinds differ
 * only in data and wording.
 */
#include "world/stations/WaitingInfo.h"

#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"

namespace lapfield {
namespace {

// These go to the base as save keys, so their spelling must stay as it is to match stored data.
constexpr const char* CAPACITY_DATA = "WaittingCapacity";
constexpr const char* QUEUE_DATA = "WaittingQueue";
constexpr const char* CUSTOMERS_DATA = "WaittingCustomers";

// Only the label is looked up in the language table; the count is appended as it is.
std::string Times(std::string_view label, float count) {
    return fmt::format("{} x{}", RefLanguage::GetValue(label), count);
}

} // namespace

// The level rises before the messages go out, so listeners read the new one. The first message
// carries the world's id; the second, for automatic purchases only, carries the upgrade itself.
void WaitingInfo::Unlock(bool isAuto) {
    BuyLevel();
    Send::SendMsg<SendType::WaitingInfoChange>(WorldID());
    if (isAuto)
        Send::SendMsg<SendType::SuperMgrClickWait>(this);
}

Capacity::Capacity(int worldID)
    : WaitingInfo(worldID, {.strDes = "Station",
                            .defaultCost = 250.0,
                            .defaultAttribute = 3.0f,
                            .maxLevel = 21,
                            .saveKey = CAPACITY_DATA,
                            .strIntroduce = "add max number of stations"}) {}

std::string Capacity::GetAttributeDes() const {
    return Times("Capacity", GetAttribute());
}

QueueData::QueueData(int worldID)
    : WaitingInfo(worldID, {.strDes = "Queue",
                            .defaultCost = 280.0,
                            .defaultAttribute = 4.0f,
                            .maxLevel = 20,
                            .saveKey = QUEUE_DATA,
                            .strIntroduce = "add max number of queue"}) {}

std::string QueueData::GetAttributeDes() const {
    return Times("More Human", GetAttribute());
}

Customers::Customers(int worldID)
    : WaitingInfo(worldID, {.strDes = "Customers",
                            .defaultCost = 320.0,
                            .defaultAttribute = 10.0f,
                            .maxLevel = 20,
                            .saveKey = CUSTOMERS_DATA,
                            .strIntroduce = "add the frequency of riders"}) {}

// Shows the level counted from one, not the attribute as the other two do: level 0 reads as 1 and
// level 4 as 5.
std::string Customers::GetAttributeDes() const {
    return Times("Frequency", static_cast<float>(DataLevel() + 1));
}

} // namespace lapfield
