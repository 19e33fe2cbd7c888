/*
 * Builds one record per table row and answers whether a refit is worth offering. When the remote
 * settings arrive, the records read their stored flags again.
 */
#include "economy/facilities/FacilityMgr.h"

#include "economy/facilities/RefFacility.h"
#include "economy/refits/RefitMgr.h"
#include "framework/core/Send.h"

#include <algorithm>

namespace lapfield {

// Appends without clearing, so a second call would add every tab twice. The order of the rows
// decides which page each tab gets.
void FacilityMgr::Init() {
    for (const RefFacility& row : RefFacility::Rows())
        facilityInfoList_.push_back(std::make_unique<FacilityInfo>(row));
    Send::RegisterMsg<SendType::JsonFinish>({this, &FacilityMgr::OnJsonFinish});
}

bool FacilityMgr::HasRefitToTake(int worldID) const {
    const bool isReached = std::ranges::any_of(facilityInfoList_, [](const auto& tab) {
        return tab->Row().FacilitiesType == FacilitiesType::Refit && tab->IsEnoughLevel();
    });
    const RefitMgr& refits = RefitMgr::Instance();
    return isReached && (refits.IsCanUnlock(worldID) || refits.IsCanTakeUpgrade(worldID));
}

void FacilityMgr::OnJsonFinish() {
    for (const auto& facility : facilityInfoList_)
        facility->Refreh();
}

} // namespace lapfield
