// Holds the three waiting-area upgrades of every world.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"

#include <vector>

namespace lapfield {

class TeachInfo;
class WaitingInfo;

/// The upgrades of one world; all null for an id without a world.
struct WaitData {
    WaitingInfo* customersInfo = nullptr;
    WaitingInfo* capacityInfo = nullptr;
    WaitingInfo* queueInfo = nullptr;
};

class WaitingMgr : public Singleton<WaitingMgr> {
public:
    WaitingMgr();
    ~WaitingMgr();

    void Init();

    [[nodiscard]] WaitData GetWaitData(int stationID) const {
        return IsWorld(stationID) ? datasDic_[stationID] : WaitData();
    }
    [[nodiscard]] WaitData GetCurWaitData() const;

    /// The tutorial has come far enough for the waiting area.
    [[nodiscard]] bool IsTaught() const;

    /// One of that world's upgrades can be bought right now.
    [[nodiscard]] bool IsCanUpgrade(int worldID) const;

    /// The same for the world on screen.
    [[nodiscard]] bool CanUpgrade() const;

    /// The super manager's step: buys what it can in the world on screen.
    void AutoRunData();

    /// Each frame of play. The upgrades change only when they are bought, so there is nothing to step.
    void Update() {}

private:
    template <class Kind>
    WaitingInfo* Create(int worldID);
    void OnWaitStationClick();

    TeachInfo* teachInfo_ = nullptr;
    PerWorld<WaitData> datasDic_;
    std::vector<std::unique_ptr<WaitingInfo>> upgrades_;
};

} // namespace lapfield
