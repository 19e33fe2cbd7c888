/*
 * Moves passengers through their states, with one list per world. Update walks them, lets arrivals
 * into the station and frees those who have walked out; messages create them, board them and send
 * them out. RefreshEnterHuman derives the stopping points from the list's order, so it runs after
 * a passenger is created, boards or is removed, and on request by message.
 */
#include "world/passengers/HumanMgr.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Log.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/core/Send.h"
#include "world/cars/CarMgr.h"
#include "world/input/PlayerMgr.h"
#include "world/paths/PathMgr.h"
#include "world/stations/WaitingInfo.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr int INIT_HUAMN_COUNT = 4;
constexpr float MOVE_SPEED = 1.5f;
constexpr float QUEUE_GAP = 0.5f; // In walk time.

float GetHumanSpeed(int worldID) {
    const float attribute = BottomDataMgr::Instance().GetDatas(worldID).speedData->GetAttribute();
    const float bonus = BonusMgr::Instance().GetGlobalValue(BonusType::DoubleSpeed);
    return PlayerMgr::Instance().GetClickSpeed(false) * (bonus * (attribute * MOVE_SPEED));
}

bool IsFreeOrRiding(const HumanInfo& human) {
    return human.State() == HumanState::None || human.State() == HumanState::WaitOuter;
}

/// Keeps the order of the rest, so a record that is used again joins the end of the queue.
void MoveFreeAndRidingBack(HumanMgr::HumanList& humans) {
    const auto isAbout = [](const auto& human) { return !IsFreeOrRiding(*human); };
    // Rider A followed by B and C in the queue becomes B, C, A. A list already in order is left as
    // it is.
    if (!std::ranges::is_partitioned(humans, isAbout))
        std::stable_partition(humans.begin(), humans.end(), isAbout);
}

} // namespace

void HumanMgr::Init() {
    initHumanCount_ = INIT_HUAMN_COUNT;
    Send::RegisterMsg<SendType::HumanDrive>({this, &HumanMgr::OnHumanDrive});
    Send::RegisterMsg<SendType::CreateHuman>({this, &HumanMgr::OnCreateHuman});
    Send::RegisterMsg<SendType::RemoveHumanInfo>({this, &HumanMgr::RefreshEnterHuman});
    Send::RegisterMsg<SendType::RefreshHumanQueue>({this, &HumanMgr::RefreshEnterHuman});
    Send::RegisterMsg<SendType::RefreshOuterHuman>({this, &HumanMgr::CreateOuterHuman});
}

void HumanMgr::Update() {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        if (!crowds_[worldID].humans.empty())
            UpdateCrowd(worldID);
    }
}

const HumanMgr::HumanList& HumanMgr::GetCurrentInfoList() const {
    return GetInfoList(WorldMgr::Instance().WorldID());
}

int HumanMgr::EnterHumanCount(int worldID) const {
    const auto isEntering = [](const auto& human) { return human->State() == HumanState::Enter; };
    return static_cast<int>(std::ranges::count_if(GetInfoList(worldID), isEntering));
}

int HumanMgr::GetQueueCount(int worldID) const {
    return static_cast<int>(GetVipProb(worldID));
}

float HumanMgr::GetMaxHumanCount(int worldID) const {
    return WaitingMgr::Instance().GetWaitData(worldID).capacityInfo->GetAttribute();
}

float HumanMgr::GetVipProb(int worldID) const {
    return WaitingMgr::Instance().GetWaitData(worldID).queueInfo->GetAttribute();
}

std::string HumanMgr::GetCurHumanCountDes() const {
    const int worldID = WorldMgr::Instance().WorldID();
    return fmt::format("{}/{}", GetWaitHuamnCount(worldID), GetMaxHumanCount(worldID));
}

void HumanMgr::UpdateCrowd(int worldID) {
    Crowd& crowd = crowds_[worldID];
    const float speed = GetHumanSpeed(worldID);
    // These stay valid while the list is reordered, since that moves the owning pointers and not
    // the records.
    std::vector<HumanInfo*> gone;
    for (const auto& human : crowd.humans) {
        if (!human->Update(speed))
            continue;
        if (human->State() == HumanState::Outer) {
            gone.push_back(human.get());
        } else if (CanEnterStation(worldID)) {
            human->EnterStation(outerIndex_++);
            // Counted at once, for the next arrival in the same frame: with 2 inside and a limit
            // of 3, one gets in and a second tries again on the next frame.
            ++crowd.waitCount;
            Send::SendMsg<SendType::WaitingInfoChange>(std::nullopt);
        }
    }
    // Not in the loop above: freeing a record reorders the list.
    for (HumanInfo* human : gone)
        human->ClearData();
}

bool HumanMgr::CanEnterStation(int worldID) const {
    // At a limit of 3, 2 inside leave room and 3 do not. A car driving out also closes the door.
    return static_cast<float>(GetWaitHuamnCount(worldID)) < GetMaxHumanCount(worldID) &&
           CarMgr::Instance().IsEmptyDriveCar(worldID);
}

void HumanMgr::OnCreateHuman(int worldID, bool isInit) {
    if (EnterHumanCount(worldID) >= GetQueueCount(worldID))
        return;
    std::optional<int> initIndex;
    // The first four get 0, 1, 2 and 3 tenths, in whichever world they appear; a fifth starts at
    // the beginning of the path.
    if (isInit && initHumanCount_ > 0)
        initIndex = INIT_HUAMN_COUNT - initHumanCount_--;
    CreateEnterHuman(worldID, initIndex);
    if (worldID == WorldMgr::Instance().WorldID())
        Send::SendMsg<SendType::CurrentHumanInfoChange>();
}

void HumanMgr::CreateEnterHuman(int worldID, std::optional<int> initIndex) {
    Splining::Spliner* path = PathMgr::Instance().GetEnterPath(worldID);
    if (!path)
        return;
    // WalkIn comes first, as RefreshEnterHuman gives targets just to those in the Enter state;
    // otherwise the record would keep the target of its last walk. The key gets a fresh number, so
    // a record used again counts as a new passenger.
    FreeRecord(worldID).WalkIn(*path, fmt::format("Human{}", searchIndex_++), initIndex);
    RefreshEnterHuman(worldID);
}

HumanInfo& HumanMgr::FreeRecord(int worldID) {
    HumanList& humans = crowds_[worldID].humans;
    const auto free = std::ranges::find(humans, HumanState::None, &HumanInfo::State);
    return free != humans.end() ? **free : *humans.emplace_back(std::make_unique<HumanInfo>(worldID));
}

void HumanMgr::RefreshEnterHuman(int worldID) {
    HumanList& humans = crowds_[worldID].humans;
    MoveFreeAndRidingBack(humans);
    // While the station takes people in, the first in line needs no slot: two head for the door.
    int slot = CanEnterStation(worldID) ? -1 : 0;
    // With the door open, four passengers get targets of 25, 25, 24.5 and 24; with it closed, 25,
    // 24.5, 24 and 23.5.
    for (const auto& human : humans) {
        if (human->State() == HumanState::Enter)
            human->SetTargetTime(HumanInfo::MOVE_END_TIME - QUEUE_GAP * static_cast<float>(std::max(slot++, 0)));
    }
}

void HumanMgr::OnHumanDrive(int worldID, int count) {
    Crowd& crowd = crowds_[worldID];
    for (const auto& human : crowd.humans) {
        if (count > 0 && human->State() == HumanState::WaitDrive) {
            human->Board();
            // Matches the number in the WaitDrive state: entering the station adds one, boarding
            // takes one off.
            --crowd.waitCount;
            --count;
        }
    }
    // Runs after the loop because it reorders the list, and once boarding has made room in the
    // station.
    RefreshEnterHuman(worldID);
    Send::SendMsg<SendType::WaitingInfoChange>(std::nullopt);
}

void HumanMgr::CreateOuterHuman(int worldID) {
    Splining::Spliner* path = PathMgr::Instance().GetOuterPath(worldID);
    if (!path) {
        Log::Error("path is null!");
        return;
    }
    HumanInfo* rider = nullptr;
    // Later riders can stand ahead of earlier ones: A, B, C becomes B, C, A when A boards, then C,
    // B, A when B does. The lowest number therefore picks who leaves. Without a rider, a free
    // record walks out.
    for (const auto& human : GetInfoList(worldID)) {
        if (human->State() == HumanState::WaitOuter && (!rider || human->OuterIndex() < rider->OuterIndex()))
            rider = human.get();
    }
    (rider ? *rider : FreeRecord(worldID)).WalkOut(*path);
}

} // namespace lapfield
