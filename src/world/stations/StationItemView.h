// One row of the world list. The row itself is the button that travels to an open world.
#pragma once

#include "framework/ui/BuyButton.h"

#include <memory>

namespace lapfield {

class WorldInfo;

class StationItemView : public Tracked {
public:
    explicit StationItemView(Object& item);

    void SetData(const std::unique_ptr<WorldInfo>& world);
    void Refresh();

private:
    void RefreshLockFace();
    void RefreshUnlockFace();

    Object& itemGO_;
    BuyButton btnUnlock_;
    WorldInfo* stationInfo_ = nullptr;
};

} // namespace lapfield
