#include "world/earnings/EarnMgr.h"

#include "framework/core/Send.h"
#include "world/PerWorld.h"
#include "world/cars/CarInfo.h"
#include "world/earnings/EarnProxy.h"

namespace lapfield {
namespace {

/// A lap this soon after the text set out joins it: the text has hardly moved, and the number just grows.
constexpr float JOIN_AGE = 0.3f;

/// The sum reads in the lowered form of a lap's own amount, as "90,000" and not "90K".
BigNumber Summed(const BigNumber& total, const BigNumber& amount) {
    BigNumber sum = total + amount;
    (void)sum.IsBiggerAndNotEquals(BigNumber());
    return sum;
}

} // namespace

void EarnMgr::Init() {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        earnInfoDic_.emplace_back(worldID);
    Send::RegisterMsg<SendType::AddEarn>({this, &EarnMgr::OnAddEarn});
    Send::RegisterMsg<SendType::WorldChange>({this, &EarnMgr::OnWorldChange});
}

BigNumber EarnMgr::GetTimesEarn(int stationID) const {
    return IsWorld(stationID) ? earnInfoDic_[stationID].GetBaseEarn() : BigNumber();
}

void EarnMgr::OnAddEarn(CarInfo* car) {
    earnInfoDic_[car->WorldID()].AddEarn(*car);
}

void EarnMgr::ShowLapEarn(const BigNumber& amount) {
    EarnProxy* shown = lapText_.Get();
    const bool isRising = shown && shown->IsRising();
    if (isRising && canJoin_ && shown->Age() < JOIN_AGE) {
        shown->SetAmount(Summed(shown->Amount(), amount));
        return;
    }
    waitingEarn_ = waitingEarn_ ? Summed(*waitingEarn_, amount) : amount;
    if (!isRising)
        ShowWaitingEarn();
}

void EarnMgr::OnWorldChange() {
    // The laps of the world left were worth another amount, which would rise among the next world's.
    waitingEarn_.reset();
    canJoin_ = false;
}

void EarnMgr::ShowWaitingEarn() {
    const std::optional<BigNumber> amount = std::exchange(waitingEarn_, std::nullopt);
    lapText_ = amount ? EarnProxy::Take() : nullptr;
    canJoin_ = static_cast<bool>(lapText_);
    if (!lapText_)
        return;
    lapText_->SetData(*amount);
    lapText_->OnGone([manager = Handle<EarnMgr>(this)] {
        if (manager)
            manager->ShowWaitingEarn();
    });
}

} // namespace lapfield
