/*
 * Tracks two separate things about a tab: a stored flag that is true until the tab is revealed,
 * and whether the player has got far enough for it. The window reveals a tab when both hold, then
 * clears the flag through SetIsShow.
 */
#include "economy/facilities/FacilityInfo.h"

#include "economy/facilities/RefFacility.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Log.h"
#include "features/tutorial/EarlierTutorials.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"

namespace lapfield {

FacilityInfo::FacilityInfo(const RefFacility& row) : refFacility_(row), teachInfo_(nullptr) {
    if (TeachMgr::Instance().HasTeachInfo(row.TeachIndex))
        teachInfo_ = TeachMgr::Instance().GetTeachInfo(row.TeachIndex);
    else if (row.FacilitiesType != FacilitiesType::Station)
        Log::Error("{}: the tab {} waits for tutorial step {}, which the tutorial does not have, and stays hidden",
                   RefFacility::Where(row), row.Des, row.TeachIndex);
    // Has to come before wasReached_ is worked out, which takes a cleared flag as proof that the
    // tab was reached.
    Refreh();
    if (teachInfo_ && row.FacilitiesType != FacilitiesType::Station) {
        const int cars = BottomDataMgr::Instance().GetDatas(0).carData->DataLevel() + 1;
        wasReached_ = !isShow_ || EarlierTutorials::HadOpenedTab(row.FacilitiesType, cars);
    }
}

void FacilityInfo::Refreh() {
    // The station's tab never reads a flag and keeps the default false, so it counts as revealed
    // from the start.
    if (refFacility_.FacilitiesType != FacilitiesType::Station)
        isShow_ = LocalSave::GetBool(refFacility_.ShowKey, true);
}

bool FacilityInfo::IsEnoughLevel() const {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    const FacilitiesType type = refFacility_.FacilitiesType;
    const bool isSwitchedOff = (type == FacilitiesType::Manager && !remote.super_manager_enable) ||
                               (type == FacilitiesType::Ultra && !remote.ultra_enable);
    // Without a tutorial record the answer is false, and wasReached_ cannot override that.
    return !isSwitchedOff && teachInfo_ && (wasReached_ || teachInfo_->IsEnoguhLevel());
}

void FacilityInfo::SetIsShow(bool isShow) {
    isShow_ = isShow;
    LocalSave::SetBool(refFacility_.ShowKey, isShow);
}

} // namespace lapfield
