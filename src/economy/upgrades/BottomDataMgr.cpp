/*
 * Builds the upgrades of each world and answers the messages around a super-upgrade offer.
 * ShowSuperUpgrade stores the kind on offer and opens the window; either answer then passes
 * through TakeOffer, which clears that kind and finds the matching upgrade. The match is made in
 * the world current at the time of the answer. Init has to come before any lookup.
 */
#include "economy/upgrades/BottomDataMgr.h"

#include "economy/upgrades/BottomDataKinds.h"
#include "economy/upgrades/SuperUpgradeWindow.h"
#include "engine/core/Log.h"
#include "framework/core/Send.h"
#include "framework/windows/WindowMgr.h"
#include "world/stations/WorldMgr.h"

#include <utility>

namespace lapfield {

void BottomDataMgr::Init() {
    // The world id is also the index into worlds_, which GetDatas relies on. A second call would
    // append another set behind the first.
    for (int id = 0; id < WorldMgr::WorldCount(); ++id)
        worlds_.push_back({std::make_unique<SpeedDataInfo>(id), std::make_unique<PriceDataInfo>(id),
                           std::make_unique<CarDataInfo>(id)});
    Send::RegisterMsg<SendType::ShowSuperUpgrade>({this, &BottomDataMgr::OnShowSuperUpgrade});
    Send::RegisterMsg<SendType::TryRewardNormalUpgrade>({this, &BottomDataMgr::OnTryRewardNormalUpgrade});
    Send::RegisterMsg<SendType::TryRewardSuperUpgrade>({this, &BottomDataMgr::OnTryRewardSuperUpgrade});
}

BottomDatas BottomDataMgr::GetDatas(int worldID) const {
    if (worldID < 0 || worldID >= std::ssize(worlds_)) {
        Log::Error("Can't get bottom data from {}", worldID);
        return {};
    }
    const WorldUpgrades& world = worlds_[worldID];
    return {world.speed.get(), world.price.get(), world.car.get()};
}

BottomDatas BottomDataMgr::GetCurDatas() const {
    return GetDatas(WorldMgr::Instance().WorldID());
}

void BottomDataMgr::AutoRunData() {
    const BottomDatas datas = GetCurDatas();
    // Earlier entries have first claim on the gold. The pointers are null when the current id has
    // no world.
    for (BottomDataInfo* upgrade : {datas.carData, datas.speedData, datas.priceData}) {
        if (upgrade)
            upgrade->TryUpgrade(true);
    }
}

void BottomDataMgr::OnShowSuperUpgrade(DataType dataType) {
    dataType_ = dataType;
    WindowMgr::Instance().OpenWindow<SuperUpgradeWindow>();
    SuperUpgradeWindow::Instance().SetData(dataType);
}

void BottomDataMgr::OnTryRewardNormalUpgrade() {
    // The super manager may have spent the gold, or bought the last level, while the offer was open.
    if (BottomDataInfo* upgrade = TakeOffer(); upgrade && upgrade->CanUpgrade())
        upgrade->Unlock(false);
}

// Unlike the normal answer, this one does not ask CanUpgrade first.
void BottomDataMgr::OnTryRewardSuperUpgrade() {
    if (BottomDataInfo* upgrade = TakeOffer())
        upgrade->RewardSuperUpgrade();
}

BottomDataInfo* BottomDataMgr::TakeOffer() {
    // Clearing the kind makes an offer good for one answer: a second one looks for None, which
    // none of the three upgrades has, and gets null.
    const DataType offered = std::exchange(dataType_, DataType::None);
    const BottomDatas datas = GetCurDatas();
    for (BottomDataInfo* upgrade : {datas.speedData, datas.priceData, datas.carData}) {
        if (upgrade && upgrade->GetDataType() == offered)
            return upgrade;
    }
    return nullptr;
}

} // namespace lapfield
