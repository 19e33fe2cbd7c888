/*
 * Builds the steps from the table, runs their delays while the battle state is Game, and lets one
 * hand show at a time. The steps read the car level as they are built, so BottomDataMgr must have
 * its data before Init. Each NexTeach raises the stored counter, and TeachIndexChange passes the
 * new value on. Steps are held by unique_ptr, so a pointer from GetTeachInfo stays good when the
 * list grows.
 */
#include "features/tutorial/TeachMgr.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Log.h"
#include "features/tutorial/RefTeach.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "world/scene/BattleMgr.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace lapfield {
namespace {

constexpr const char* TEACH_INDEX = "Teach_Index";

} // namespace

void TeachMgr::Init() {
    teachIndex_ = LocalSave::GetInt(TEACH_INDEX, 1);
    const BottomDataInfo* carData = BottomDataMgr::Instance().GetDatas(0).carData;
    for (const RefTeach& row : RefTeach::Rows())
        itemInfoList_.push_back(std::make_unique<TeachInfo>(row, carData));
    Send::RegisterMsg<SendType::NexTeach>({this, &TeachMgr::OnNexTeach});
}

void TeachMgr::Update() {
    if (BattleMgr::Instance().State() != BattleState::Game)
        return;
    for (const auto& step : itemInfoList_)
        step->Update();
}

TeachInfo* TeachMgr::GetTeachInfo(int index) {
    const auto found = std::ranges::find(itemInfoList_, index, &TeachInfo::Teach_Index);
    if (found != itemInfoList_.end())
        return found->get();
    Log::Error("Can't get teach {}", index);
    // All missing steps share this one object, which has no car data and so never reaches its
    // level.
    return &missingStep_;
}

bool TeachMgr::HasTeachInfo(int index) const {
    return std::ranges::find(itemInfoList_, index, &TeachInfo::Teach_Index) != itemInfoList_.end();
}

int TeachMgr::GetMaxTeachLevel() const {
    int most = 1;
    for (const auto& step : itemInfoList_)
        most = std::max(most, step->TableCars());
    return most;
}

void TeachMgr::AddHand(int index, std::function<bool()> isInPlay) {
    // Assignment replaces the entry, so a rebuilt HUD does not leave the callback of the earlier
    // one in place.
    hands_[index] = std::move(isInPlay);
}

bool TeachMgr::WantsHand(const TeachInfo& step) const {
    const auto hand = hands_.find(step.Teach_Index());
    // An empty function means the hand is always in play; it must be tested first, because calling
    // it would throw.
    return hand != hands_.end() && (!hand->second || hand->second()) && step.IsEqualLevel() && step.CanShow() &&
           !step.IsHandFollowed();
}

bool TeachMgr::OpensBefore(const TeachInfo& first, const TeachInfo& second) const {
    const auto place = [this](const TeachInfo& step) {
        return std::ranges::find(itemInfoList_, &step, &std::unique_ptr<TeachInfo>::get) - itemInfoList_.begin();
    };
    // Steps that want a hand all stand at the current car level, so in MayShowHand the delay
    // decides, then the place in the table. With 0.1 and 0.4 seconds the first wins. The place
    // breaks full ties, so two hands can neither both show nor block each other.
    return std::tuple(first.TeachLevel(), first.TeachTime(), place(first)) <
           std::tuple(second.TeachLevel(), second.TeachTime(), place(second));
}

bool TeachMgr::MayShowHand(const TeachInfo* step) const {
    if (!step || !WantsHand(*step))
        return false;
    return std::ranges::none_of(itemInfoList_, [&](const auto& other) {
        return other.get() != step && WantsHand(*other) && OpensBefore(*other, *step);
    });
}

void TeachMgr::OnNexTeach() {
    if (teachIndex_ < std::numeric_limits<int>::max())
        ++teachIndex_;
    LocalSave::SetInt(TEACH_INDEX, teachIndex_);
    Send::SendMsg<SendType::TeachIndexChange>(teachIndex_);
}

} // namespace lapfield
