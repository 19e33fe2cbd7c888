// Owns the records of the facilities window's tabs.
#pragma once

#include "economy/facilities/FacilityInfo.h"
#include "framework/core/Singleton.h"

#include <memory>
#include <vector>

namespace lapfield {

class FacilityMgr : public Singleton<FacilityMgr> {
public:
    void Init();

    /// In table order.
    [[nodiscard]] const std::vector<std::unique_ptr<FacilityInfo>>& FacilityInfoList() const {
        return facilityInfoList_;
    }

    /// The refits' tab is reached, and one of that world's refits can be bought now or its super upgrade taken with a
    /// video that is ready. A refit behind a tab that has yet to come is not offered.
    [[nodiscard]] bool HasRefitToTake(int worldID) const;

private:
    void OnJsonFinish();

    std::vector<std::unique_ptr<FacilityInfo>> facilityInfoList_;
};

} // namespace lapfield
