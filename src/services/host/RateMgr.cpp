/*
 * Decides whether the rate prompt may open and keeps its count and last time in the local save.
 * Init must load both before CanOpenRate or RateCount gives a meaningful answer.
 */
#include "services/host/RateMgr.h"

#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "framework/windows/WindowMgr.h"
#include "services/host/RateWindow.h"

#include <limits>

namespace lapfield {
namespace {

constexpr std::string_view RATE_KEY = "HasRating";
constexpr std::string_view LAST_RATE_TIME_KEY = "LastRateTimeKey";
constexpr std::string_view RATE_COUNT_KEY = "RateCountKey";

constexpr std::int64_t RATE_INTERVAL = 7200; // Seconds.

} // namespace

void RateMgr::Init() {
    // The time is saved as text; a missing or unreadable value becomes 0, which counts as never
    // shown.
    lastRateTime_ = ParseNumber<std::int64_t>(LocalSave::GetString(LAST_RATE_TIME_KEY, "0")).value_or(0);
    rateCount_ = LocalSave::GetInt(RATE_COUNT_KEY);
    Send::RegisterMsg<SendType::AlreadyRate>({this, &RateMgr::HasRate});
}

void RateMgr::OpenRate() {
    if (!CanOpenRate())
        return;
    // Stops at the largest int, since one more increment would overflow. Count and time are saved
    // before the window opens, so a prompt left unanswered counts too.
    if (rateCount_ < std::numeric_limits<int>::max())
        LocalSave::SetInt(RATE_COUNT_KEY, ++rateCount_);
    lastRateTime_ = TimeMgr::Instance().GetTimeStamp();
    LocalSave::SetString(LAST_RATE_TIME_KEY, std::to_string(lastRateTime_));
    WindowMgr::Instance().OpenWindow<RateWindow>();
}

void RateMgr::HasRate() {
    LocalSave::SetBool(RATE_KEY, true);
}

bool RateMgr::ChangeWithOpen() const {
    return TimeMgr::Instance().GetTimeStamp() >= TimeMgr::Instance().OpenTime();
}

bool RateMgr::ChangeWithLast() const {
    // After a prompt at 10000, 17199 is still too early and 17200 is allowed.
    return TimeMgr::Instance().GetTimeStamp() - RATE_INTERVAL >= lastRateTime_;
}

} // namespace lapfield
