/*
 * Builds one refit per table row for each world and answers questions by scanning a world's list.
 * The lists are handed out as spans over the manager's own vectors, so a later sort shows through
 * a span already held. A change of player level or of a refit refreshes every world, while tips
 * and automatic buying look at the world on screen. Init has to run before AutoRunData, which
 * reads the tutorial entry fetched there.
 */
#include "economy/refits/RefitMgr.h"

#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"
#include "services/ads/Admanager.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <tuple>

namespace lapfield {

void RefitMgr::Init() {
    teachInfo_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT);
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        int refitIndex = 0;
        for (const RefRefit& row : RefRefit::Rows())
            refitInfoDic_[worldID].push_back(std::make_unique<RefitInfo>(row, worldID, refitIndex++));
    }
    Send::RegisterMsg<SendType::GradeChange>({this, &RefitMgr::OnGradeChange});
    Send::RegisterMsg<SendType::WorldChange>({this, &RefitMgr::OnWorldChange});
    Send::RegisterMsg<SendType::RefitInfoChange>({this, &RefitMgr::Refresh});
}

RefitMgr::RefitList RefitMgr::GetRefitInfoList(int worldID) const {
    return IsWorld(worldID) ? refitInfoDic_[worldID] : RefitList();
}

RefitMgr::RefitList RefitMgr::GetSortRefitInfoList(int worldID) {
    if (IsWorld(worldID)) {
        // False sorts before true, so finished refits go last; then the lower unlock level wins,
        // then the lower RefitID. The keys (false, 5, 9), (false, 8, 2) and (true, 1, 1) stand in
        // that order.
        std::ranges::sort(refitInfoDic_[worldID], {}, [](const auto& refit) {
            return std::tuple(refit->IsMax(), refit->GetUnlcokLevel(), refit->Row().RefitID);
        });
    }
    return GetRefitInfoList(worldID);
}

int RefitMgr::GetRefitLevel(int worldID, RefitType type) const {
    int level = 0;
    for (const auto& refit : GetRefitInfoList(worldID)) {
        if (refit->Row().RefitType == type)
            level = refit->CurLevel();
    }
    return level;
}

bool RefitMgr::IsSuperSpeedUp(int worldID) const {
    for (const auto& refit : GetRefitInfoList(worldID)) {
        if (refit->Row().RefitType == RefitType::SpeedUp)
            return refit->IsSuperRefit();
    }
    return false;
}

bool RefitMgr::IsCanUnlock(int worldID) const {
    // An id without a world gives an empty list, for which any_of is false.
    return std::ranges::any_of(GetRefitInfoList(worldID), &RefitInfo::CanBuy);
}

bool RefitMgr::IsCanUpgrade(int worldID) const {
    return std::ranges::any_of(GetRefitInfoList(worldID), &RefitInfo::IsShowSuperUpgrade);
}

bool RefitMgr::IsCanTakeUpgrade(int worldID) const {
    return IsCanUpgrade(worldID) && Admanager::Instance().IsRewardADReady();
}

void RefitMgr::AutoRunData() {
    if (!teachInfo_->IsEnoguhLevel())
        return;
    for (const auto& refit : GetRefitInfoList(WorldMgr::Instance().WorldID()))
        refit->TryUpgrade(true);
}

void RefitMgr::Refresh() {
    for (const auto& refits : refitInfoDic_) {
        for (const auto& refit : refits)
            refit->Refresh();
    }
}

void RefitMgr::CheckTip() {
    for (const auto& refit : GetRefitInfoList(WorldMgr::Instance().WorldID())) {
        if (refit->CanTip()) {
            // The flag is cleared as the tip is raised, so a later check does not raise it again
            // for the same refit.
            refit->SetIsTip(false);
            Send::SendMsg<SendType::SetRefitTip>(true);
        }
    }
}

void RefitMgr::OnGradeChange() {
    // Refresh comes first, since CanTip depends on the lock state, which the new level may have
    // changed.
    Refresh();
    CheckTip();
}

void RefitMgr::OnWorldChange() {
    // Takes down the tip of the world just left; CheckTip raises it again if a refit of this world
    // has one waiting.
    Send::SendMsg<SendType::SetRefitTip>(false);
    CheckTip();
}

} // namespace lapfield
