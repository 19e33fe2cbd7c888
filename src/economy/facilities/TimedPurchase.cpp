/*
 * Sells time and counts it down, with the keys, message and remote fields supplied by the derived
 * class through terms_. Both buying and running down go through SetTimeLeft, which clamps,
 * announces and saves the new value.
 */
#include "economy/facilities/TimedPurchase.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Time.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"

#include <algorithm>

namespace lapfield {
namespace {

const JsonInfo& Remote() {
    return JsonMgr::Instance().CurJsonInfo();
}

} // namespace

float TimedPurchase::Price() const {
    return Remote().*terms_.cost;
}

float TimedPurchase::OfferedTime() const {
    return Remote().*(isFirst_ ? terms_.freeTime : terms_.time);
}

bool TimedPurchase::CanBuy() const {
    // Compares with the cached costNum_, not with Price(), so SetCost has to run whenever the
    // remote price changes.
    return isFirst_ || CurrencyMgr::Instance().IsEnoughGold(costNum_, GoldType::Diamond);
}

void TimedPurchase::TryBuy() {
    if (!CanBuy())
        return;
    // Read before isFirst_ is cleared below; afterwards OfferedTime would return the paid amount
    // for the free purchase.
    const float bought = OfferedTime();
    if (std::exchange(isFirst_, false))
        LocalSave::SetBool(terms_.firstKey, false);
    else
        CurrencyMgr::Instance().MinusGold(costNum_, GoldType::Diamond);
    SetTimeLeft(timeLeft_ + bought);
}

void TimedPurchase::Load() {
    isFirst_ = LocalSave::GetBool(terms_.firstKey, true);
    timeLeft_ = std::max(0.0f, LocalSave::GetFloat(terms_.timeKey));
    SetCost();
}

void TimedPurchase::SetCost() {
    costNum_.SetNumber(Price());
}

bool TimedPurchase::RunDown() {
    // A switch that is off leaves the remaining time untouched until it is on again.
    if (timeLeft_ <= 0.0f || !(Remote().*terms_.enable))
        return false;
    SetTimeLeft(timeLeft_ - Time::DELTA);
    return true;
}

void TimedPurchase::SetTimeLeft(float seconds) {
    // A remainder shorter than one frame becomes 0, not a negative time.
    timeLeft_ = std::max(0.0f, seconds);
    Send::SendMsg(terms_.timeChange, timeLeft_);
    LocalSave::SetFloat(terms_.timeKey, timeLeft_);
}

} // namespace lapfield
