/*
 * Sign-in progress is two saved values, the count of collected days and the date of the last
 * collection, and the state of the list entries is worked out from them. CanSignInfo refreshes the
 * list before it searches, so a new date is noticed without any event. TrySign moves both values
 * on, refreshes, pays and then announces the new count.
 */
#include "features/sign_in/SignMgr.h"

#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr int MAX_SIGN_DAY = 7;

constexpr std::string_view SIGN_IN_DAY = "SignInDay";
constexpr std::string_view LAST_SIGNED_TIME = "LAST_SIGNED_TIME";

} // namespace

void SignMgr::Init() {
    lastSignedTime_ = TimeMgr::StoredDateOrYesterday(LAST_SIGNED_TIME);
    for (const RefSign& row : RefSign::Rows())
        signInfoList_.emplace_back(row);
    RefreshList();
}

void SignMgr::Update() {
    if (HasCanSign())
        return;
    std::string timeDes = TimeMgr::Instance().GetNexDayInterval();
    if (timeDes == nextDayTimeDes_)
        return;
    nextDayTimeDes_ = std::move(timeDes);
    Send::SendMsg<SendType::NewSignDayTimeChange>(nextDayTimeDes_);
}

const SignInfo* SignMgr::CanSignInfo() {
    RefreshList();
    const auto day = std::ranges::find_if(signInfoList_, &SignInfo::CanSign);
    return day != signInfoList_.end() && !IsMaxSignDay() ? &*day : nullptr;
}

void SignMgr::TrySign(const SignInfo& info, int mul) {
    // Compares addresses, so `info` must be the very entry of signInfoList_ that can be collected
    // now; a copy or another day's entry is refused.
    if (&info != CanSignInfo())
        return;
    LocalSave::SetInt(SIGN_IN_DAY, SignDay() + 1);
    lastSignedTime_ = TimeMgr::Today();
    LocalSave::SetString(LAST_SIGNED_TIME, lastSignedTime_.ToText());
    RefreshList();
    info.Reward(mul);
    Send::SendMsg<SendType::SignDayChange>(SignDay());
}

int SignMgr::SignDay() const {
    return std::max(LocalSave::GetInt(SIGN_IN_DAY), 0);
}

bool SignMgr::IsMaxSignDay() const {
    return SignDay() >= MAX_SIGN_DAY;
}

void SignMgr::RefreshList() {
    const int signDay = SignDay();
    // Collected yesterday gives 1, earlier today gives 0, and a clock set back gives a negative
    // number.
    const int dayInterval = TimeMgr::Today().days - lastSignedTime_.days;
    for (SignInfo& day : signInfoList_)
        day.Refresh(signDay, dayInterval);
}

} // namespace lapfield
