#include "economy/facilities/FacilityMgr.h"

#include "economy/facilities/RefFacility.h"
#include "framework/core/Send.h"

namespace lapfield {

void FacilityMgr::Init() {
    for (const RefFacility& row : RefFacility::Rows())
        facilityInfoList_.push_back(std::make_unique<FacilityInfo>(row));
    Send::RegisterMsg<SendType::JsonFinish>({this, &FacilityMgr::OnJsonFinish});
}

void FacilityMgr::OnJsonFinish() {
    for (const auto& facility : facilityInfoList_)
        facility->Refreh();
}

} // namespace lapfield
