#include "features/tutorial/TeachMgr.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Log.h"
#include "features/tutorial/RefTeach.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "world/scene/BattleMgr.h"

#include <algorithm>
#include <limits>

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
    return &missingStep_;
}

bool TeachMgr::HasTeachInfo(int index) const {
    return std::ranges::find(itemInfoList_, index, &TeachInfo::Teach_Index) != itemInfoList_.end();
}

int TeachMgr::GetMaxTeachLevel() const {
    int most = 1;
    for (const auto& step : itemInfoList_)
        most = std::max(most, step->TeachLevel() + 1);
    return most;
}

void TeachMgr::OnNexTeach() {
    if (teachIndex_ < std::numeric_limits<int>::max())
        ++teachIndex_;
    LocalSave::SetInt(TEACH_INDEX, teachIndex_);
    Send::SendMsg<SendType::TeachIndexChange>(teachIndex_);
}

} // namespace lapfield
