/*
 * Carries a prize from draw to payout: a segment is drawn by weight, Owe stores the debt, and
 * GetSpinReward strikes it off and pays when RewardSpinResult arrives. Spins come from a rewarded
 * ad, counted against the day's limit, or from diamonds. Because the debt is stored at the draw,
 * StartBattle can show what an earlier run left uncollected. Init must come first, since it fills
 * the segments and reads the stored counts.
 */
#include "features/wheel/SpinMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "features/bonuses/BonusMgr.h"
#include "features/wheel/SpinTipWindow.h"
#include "features/wheel/SpinWindow.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

#include <algorithm>
#include <utility>

namespace lapfield {
namespace {

constexpr int MAX_DAILY_FREE = 6;

constexpr std::string_view DAILY_FREE_COUNT = "DAILY_FREE_COUNT";
constexpr std::string_view FIRST_SPIN = "FIRST_SPIN";
constexpr const char* SPIN_GOLD = "SPIN_GOLD";

/// How many prizes of a segment are paid for and not yet collected. Two can be owed at once: a late ad spin may
/// land while a diamond spin turns.
std::string OwedKey(const RefSpin& prize) {
    // Debts are found by SpinID, so a changed ID in the table would lose those stored under the
    // old one.
    return fmt::format("SPIN_OWED_{}", prize.SpinID);
}

/// A prize left from an earlier run, a late ad spin and the diamond spin it met.
constexpr int MAX_OWED = 3;

int OwedCount(const RefSpin& prize) {
    // The clamp bounds the loop in StartBattle whatever the save holds: a stored 50 reads as 3,
    // and -2 as 0.
    return std::clamp(LocalSave::GetInt(OwedKey(prize)), 0, MAX_OWED);
}

void Owe(const RefSpin& prize) {
    LocalSave::SetInt(OwedKey(prize), OwedCount(prize) + 1);
}

} // namespace

void SpinMgr::Init() {
    firstSpin_ = LocalSave::GetBool(FIRST_SPIN, true);
    dailyFreeCount_ = LocalSave::GetIntIn(DAILY_FREE_COUNT, 0, 0, MAX_DAILY_FREE);
    spinNum_ = BigNumber(SPIN_GOLD, 0.0);
    InitList();
    Send::RegisterMsg<SendType::RefreshDaily>({this, &SpinMgr::ResetDaily});
    Send::RegisterMsg<SendType::RewardSpinResult>({this, &SpinMgr::GetSpinReward});
}

void SpinMgr::StartBattle() {
    // The loop counts down a copy, because collecting a prize lowers the stored count meanwhile.
    // With 2 owed, the second Show collects the first prize and leaves 1 stored for the one on
    // screen.
    for (const SpinInfo& segment : spinInfoList_) {
        // Each Show after the first collects the prize shown before it.
        for (int owed = OwedCount(segment.Row()); owed > 0; --owed)
            SpinTipWindow::Show(segment);
    }
}

void SpinMgr::TryFreeUnLcok() {
    // CanDraw is asked before the ad, so that nobody watches one for a wheel that cannot give a
    // prize.
    if (IsDailyFree() && CanDraw())
        Admanager::Instance().ShowReward(BonusType::Spin, [this] { Reward(); });
}

SpinInfo* SpinMgr::TryDiamondUnLock() {
    // Drawing comes before paying, so a wheel with nothing to draw costs no diamonds. If the
    // payment then fails, the drawn segment is dropped and nothing is owed.
    SpinInfo* segment = SpinResult(firstSpin_);
    if (!segment)
        return nullptr;
    // The exchange reads and clears the flag in one step, so the first spin skips the charge and
    // later ones reach it.
    if (std::exchange(firstSpin_, false))
        LocalSave::SetBool(FIRST_SPIN, false);
    else if (!CurrencyMgr::Instance().MinusGold(DIAMOND_COST, GoldType::Diamond))
        return nullptr;
    Owe(segment->Row());
    return segment;
}

bool SpinMgr::IsDailyFree() const {
    return dailyFreeCount_ < MAX_DAILY_FREE;
}

bool SpinMgr::IsDiamondEnough() const {
    return CurrencyMgr::Instance().IsEnoughGold(DIAMOND_COST, GoldType::Diamond);
}

const BigNumber& SpinMgr::GetSpinGoldNum() {
    return spinNum_ = BonusMgr::Instance().GetShowFlyNum();
}

std::string SpinMgr::ProgressDailyFree() const {
    // With 2 spins used this gives "(4/6)".
    return fmt::format("({}/{})", MAX_DAILY_FREE - dailyFreeCount_, MAX_DAILY_FREE);
}

std::string SpinMgr::GetNextFreeDes() const {
    return TimeMgr::Instance().GetNexDayInterval();
}

void SpinMgr::InitList() {
    for (const RefSpin& row : RefSpin::Rows()) {
        if (spinInfoList_.size() == SEGMENT_COUNT) {
            Log::Error("The wheel has no segment for prize {}", row.SpinID);
            continue;
        }
        spinInfoList_.emplace_back(row);
        // Both lists must grow together, since the index drawn from the weights picks the segment.
        // A negative weight becomes 0.
        weightList_.push_back(std::max(row.Weight, 0));
    }
}

void SpinMgr::SetDailyFreeCount(int count) {
    dailyFreeCount_ = count;
    LocalSave::SetInt(DAILY_FREE_COUNT, count);
    Send::SendMsg<SendType::DailyFreeCountChange>();
}

bool SpinMgr::CanDraw() const {
    if (std::ranges::any_of(weightList_, [](int weight) { return weight > 0; }))
        return true;
    Log::Error("No segment of the wheel has a weight above 0");
    return false;
}

SpinInfo* SpinMgr::SpinResult(bool isFree) {
    const auto gold = std::ranges::find_if(spinInfoList_, &SpinInfo::IsGold);
    // Without a gold segment, the free spin falls through to the ordinary weighted draw.
    if (isFree && gold != spinInfoList_.end())
        return &*gold;
    return CanDraw() ? &spinInfoList_[ToolMgr::Probability(weightList_)] : nullptr;
}

void SpinMgr::Reward() {
    SpinInfo* segment = SpinResult(false);
    if (!segment)
        return;
    SetDailyFreeCount(dailyFreeCount_ + 1);
    // The debt is stored before the message goes out. If a listener collected first, GetSpinReward
    // would find nothing to strike off, and the prize would be owed after it was paid.
    Owe(segment->Row());
    Send::SendMsg<SendType::RewardSpin>(segment);
    if (!SpinWindow::Instance().HasOpen()) // The reward came late, and there is no wheel to turn.
        SpinTipWindow::Show(*segment);
}

void SpinMgr::GetSpinReward(const RefSpin* row) {
    // One debt is struck off for each result, so 2 becomes 1. The floor keeps a result without a
    // debt from storing -1.
    LocalSave::SetInt(OwedKey(*row), std::max(OwedCount(*row) - 1, 0));
    switch (row->RewardType) {
    case RewardType::Speed:
        Send::SendMsg<SendType::RewardBonus>(BonusType::DoubleSpeed);
        break;
    case RewardType::DoubleGold:
        Send::SendMsg<SendType::RewardBonus>(BonusType::DoubleGold);
        break;
    case RewardType::Exp:
        Send::SendMsg<SendType::RewardBonus>(BonusType::DoubleExp);
        break;
    case RewardType::Gold:
        CurrencyMgr::Instance().AddGold(spinNum_, GoldType::Gold);
        break;
    case RewardType::Diamond:
        CurrencyMgr::Instance().AddGold(row->RewardNum, GoldType::Diamond);
        break;
    }
}

} // namespace lapfield
