/*
 * Builds the upgrades of every world at Init, then answers whether they can be bought and buys
 * them on request. The upgrades are owned in one list, and a table by world points into it. Init
 * must run before the queries, since it fills the table and fetches the tutorial step.
 */
#include "world/stations/WaitingMgr.h"

#include "economy/facilities/FacilitiesWindow.h"
#include "features/tutorial/TeachMgr.h"
#include "world/stations/WaitingInfo.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

// Defined here because destroying the owned upgrades needs the full WaitingInfo type, which the
// header only declares.
WaitingMgr::WaitingMgr() = default;
WaitingMgr::~WaitingMgr() = default;

// The list owns the object and the caller gets a plain pointer. It stays valid as the list grows,
// because only the owning pointers move.
template <class Kind>
WaitingInfo* WaitingMgr::Create(int worldID) {
    return upgrades_.emplace_back(std::make_unique<Kind>(worldID)).get();
}

void WaitingMgr::Init() {
    teachInfo_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        datasDic_[worldID] = {Create<Customers>(worldID), Create<Capacity>(worldID), Create<QueueData>(worldID)};
    Send::RegisterMsg<SendType::OnWaitStationClick>({this, &WaitingMgr::OnWaitStationClick});
}

WaitData WaitingMgr::GetCurWaitData() const {
    return GetWaitData(WorldMgr::Instance().WorldID());
}

bool WaitingMgr::IsTaught() const {
    return teachInfo_->IsEnoguhLevel();
}

bool WaitingMgr::IsCanUpgrade(int worldID) const {
    const auto [customers, capacity, queue] = GetWaitData(worldID);
    // The three are null together, so testing customers is enough; an id without a world gives
    // false.
    return customers && (customers->CanUpgrade() || capacity->CanUpgrade() || queue->CanUpgrade());
}

bool WaitingMgr::CanUpgrade() const {
    return IsCanUpgrade(WorldMgr::Instance().WorldID());
}

void WaitingMgr::AutoRunData() {
    if (!IsTaught())
        return;
    const auto [customers, capacity, queue] = GetCurWaitData();
    // Customers comes first, so it has first call on the gold.
    for (WaitingInfo* upgrade : {customers, capacity, queue})
        upgrade->TryUpgrade(true);
}

void WaitingMgr::OnWaitStationClick() {
    WindowMgr::Instance().OpenWindow<FacilitiesWindow>();
}

} // namespace lapfield
