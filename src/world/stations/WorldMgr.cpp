/*
 * Restores the world on screen and two window flags from the local save, builds the worlds, and
 * from then on reacts to messages. A change of gold, level or chosen world makes the worlds work
 * out their state again, and StationInfoChange then tells listeners to read it anew. Init must
 * come first, since the other steps walk the list it fills.
 */
#include "world/stations/WorldMgr.h"

#include "framework/core/Send.h"
#include "framework/numbers/BigNumber.h"
#include "framework/storage/LocalSave.h"
#include "world/stations/StationWindow.h"
#include "world/stations/WorldTipWindow.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* WORLD_INDEX = "Station_Index";
constexpr const char* AUTO_CLOSE_KEY = "AUTO_CLOSE_KEY";
constexpr const char* SAVE_CLOSE_WIN_KEY = "Map_Win_Close";
constexpr double TIP_WORLD_REWARD = 10000.0;

} // namespace

void WorldMgr::Init() {
    worldID_ = LocalSave::GetIntIn(WORLD_INDEX, 0, 0, WORLD_COUNT - 1);
    isMapClose_ = LocalSave::GetBool(SAVE_CLOSE_WIN_KEY, false);
    isAutoClose_ = LocalSave::GetBool(AUTO_CLOSE_KEY, true);
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        worldInfoList_.push_back(std::make_unique<WorldInfo>(worldID));
    // A saved world that is not open gives way to world 0. This has to be settled before Refresh,
    // because the states depend on which world is on screen.
    if (!IsOpen(worldID_))
        worldID_ = 0;
    Refresh();
    InitMsg();
}

void WorldMgr::StartBattle() {
    // The gift was shown in an earlier run but not taken, so the window comes back until it is.
    if (WorldTipWindow::IsGiftOwed())
        WindowMgr::Instance().OpenWindow<WorldTipWindow>();
    for (const auto& world : worldInfoList_)
        world->StartBattle();
}

void WorldMgr::Update() {
    for (const auto& world : worldInfoList_)
        world->Update();
}

WorldInfo* WorldMgr::GetWorldInfo(int worldID) const {
    // std::ssize is signed, so a negative id compares as negative. With the unsigned size() the id
    // would be converted to a huge number in the second test.
    return worldID >= 0 && worldID < std::ssize(worldInfoList_) ? worldInfoList_[worldID].get() : nullptr;
}

std::vector<int> WorldMgr::GetUnlockWorldIndexList() const {
    std::vector<int> ids;
    for (const auto& world : worldInfoList_) {
        if (world->IsOpen())
            ids.push_back(world->WorldID());
    }
    return ids;
}

bool WorldMgr::IsCanUnlock() const {
    return std::ranges::any_of(worldInfoList_, &WorldInfo::CanUnlock);
}

BigNumber WorldMgr::GetTotatlMinEarn() const {
    BigNumber total;
    for (const auto& world : worldInfoList_) {
        if (world->IsOpen())
            total.Add(world->GetWorldEarn());
    }
    return total;
}

// The tip window both shows and pays this amount, so the two cannot differ.
BigNumber WorldMgr::GetWorldRewardGold() {
    return TIP_WORLD_REWARD;
}

float WorldMgr::GetWorldCostMul(int worldID) const {
    const WorldInfo* world = GetWorldInfo(worldID);
    // A factor of 1 leaves prices as they are when the id has no world.
    return world ? world->GetWorldCostMul() : 1.0f;
}

std::int64_t WorldMgr::GetWorldCarMinCount(int worldID) const {
    const WorldInfo* world = GetWorldInfo(worldID);
    return world ? world->GetCarMinCount() : 0;
}

std::string WorldMgr::GetIconName(int worldID) const {
    const WorldInfo* world = GetWorldInfo(worldID);
    return world ? world->GetIconName(false) : "";
}

void WorldMgr::SetIsAutoClose(bool isAutoClose) {
    isAutoClose_ = isAutoClose;
    LocalSave::SetBool(AUTO_CLOSE_KEY, isAutoClose);
}

void WorldMgr::SetIsMapClose(bool isMapClose) {
    isMapClose_ = isMapClose;
    LocalSave::SetBool(SAVE_CLOSE_WIN_KEY, isMapClose);
}

void WorldMgr::InitMsg() {
    Send::RegisterMsg<SendType::GoldChange>({this, &WorldMgr::Refresh});
    Send::RegisterMsg<SendType::DriveChange>({this, &WorldMgr::DriveChange});
    Send::RegisterMsg<SendType::GradeChange>({this, &WorldMgr::Refresh});
    Send::RegisterMsg<SendType::ClickStation>({this, &WorldMgr::ClearTip});
    Send::RegisterMsg<SendType::ChooseStation>({this, &WorldMgr::OnChooseStation});
    Send::RegisterMsg<SendType::UnlockStation>({this, &WorldMgr::Refresh});
    Send::RegisterMsg<SendType::CloseStationWin>({this, &WorldMgr::OnCloseStationWin});
}

bool WorldMgr::IsOpen(int worldID) const {
    const WorldInfo* world = GetWorldInfo(worldID);
    return world && world->IsOpen();
}

void WorldMgr::Refresh() {
    for (const auto& world : worldInfoList_)
        world->SetState();
    Send::SendMsg<SendType::StationInfoChange>();
}

void WorldMgr::ClearTip() {
    for (const auto& world : worldInfoList_) {
        // A world that is still locked keeps its tip, so the player can be told once its level is
        // reached.
        if (world->IsTip() && world->State() == StationState::CanUnlock)
            world->SetIsTip(false);
    }
}

void WorldMgr::DriveChange(int worldID) {
    worldInfoList_[worldID]->FinishDrive();
}

void WorldMgr::OnChooseStation(int worldID) {
    if (!IsOpen(worldID))
        return;
    // Set before Refresh, as the states are worked out from the world on screen; the other way
    // round, the old world would stay InUse.
    worldID_ = worldID;
    LocalSave::SetInt(WORLD_INDEX, worldID);
    Send::SendMsg<SendType::WorldChange>(worldID);
    ClearTip();
    Refresh();
    WindowMgr::Instance().CloseWindow<StationWindow>();
}

void WorldMgr::OnCloseStationWin() {
    // Only the first close gets past this check. The flag is saved, so later runs do not open the
    // tip from here again.
    if (IsMapClose())
        return;
    SetIsMapClose(true);
    SetIsAutoClose(false);
    WindowMgr::Instance().OpenWindow<WorldTipWindow>();
}

} // namespace lapfield
