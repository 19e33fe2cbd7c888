// One tab of the facilities window, which shows and hides its page.
#pragma once

#include "engine/core/Handle.h"

namespace lapfield {

class FacilityInfo;
class FacilityProxy;
class Object;

class FacilitiesItemView : public Tracked {
public:
    FacilitiesItemView(Object& tab, FacilityInfo& info, FacilityProxy& page);

    [[nodiscard]] Object& ItemGO() const { return itemGO_; }
    [[nodiscard]] FacilityInfo& CurFacilityInfo() const { return facilityInfo_; }

    void Refresh(bool isChosen);

private:
    Object& itemGO_;
    FacilityInfo& facilityInfo_;
    FacilityProxy& itemProxy_;
};

} // namespace lapfield
