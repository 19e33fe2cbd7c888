/*
 * Binds the shared timed purchase to the ultra pass's own save keys, message and remote settings.
 */
#include "economy/facilities/UltraMgr.h"

#include "framework/core/Send.h"

namespace lapfield {

UltraMgr::UltraMgr()
    : TimedPurchase({.firstKey = "FIRST_ULTRA",
                     .timeKey = "ULTRA_TIME",
                     .timeChange = MessageOf<SendType::UltraTimeChange>,
                     .enable = &JsonInfo::ultra_enable,
                     .cost = &JsonInfo::ultra_cost,
                     .freeTime = &JsonInfo::ultra_free_time,
                     .time = &JsonInfo::ultra_time}) {}

void UltraMgr::Init() {
    Load();
    // Keeps the cached cost in step with the remote price, which Load reads just once.
    Send::RegisterMsg<SendType::JsonFinish>({this, &UltraMgr::SetCost});
}

} // namespace lapfield
