// Owns and moves the passengers of all worlds, and keeps each queue and station within its limit.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"
#include "world/passengers/HumanInfo.h"

#include <vector>

namespace lapfield {

/// Every world id given to it must be that of a world.
class HumanMgr : public Singleton<HumanMgr> {
public:
    /// Those who are queueing stand in it in the order of the queue. Free records stay in it.
    using HumanList = std::vector<std::unique_ptr<HumanInfo>>;

    void Init();
    void Update();

    [[nodiscard]] const HumanList& GetInfoList(int worldID) const { return crowds_[worldID].humans; }
    [[nodiscard]] const HumanList& GetCurrentInfoList() const;

    /// Passengers walking in or queueing, and the limit for them.
    [[nodiscard]] int EnterHumanCount(int worldID) const;
    [[nodiscard]] int GetQueueCount(int worldID) const;

    /// Passengers in the station, and the limit for them.
    [[nodiscard]] int GetWaitHuamnCount(int worldID) const { return crowds_[worldID].waitCount; }
    [[nodiscard]] float GetMaxHumanCount(int worldID) const;

    /// The queue's attribute, by which the earnings estimate grows.
    [[nodiscard]] float GetVipProb(int worldID) const;

    /// As in "2/3", for the station on screen.
    [[nodiscard]] std::string GetCurHumanCountDes() const;

private:
    struct Crowd {
        HumanList humans;
        int waitCount = 0;
    };

    void UpdateCrowd(int worldID);
    [[nodiscard]] bool CanEnterStation(int worldID) const;
    void OnCreateHuman(int worldID, bool isInit);
    void CreateEnterHuman(int worldID, std::optional<int> initIndex);
    [[nodiscard]] HumanInfo& FreeRecord(int worldID);
    void RefreshEnterHuman(int worldID);
    void OnHumanDrive(int worldID, int count);
    void CreateOuterHuman(int worldID);

    PerWorld<Crowd> crowds_;
    int initHumanCount_ = 0; ///< Start-up passengers still to be placed part-way, over all worlds.
    std::int64_t outerIndex_ = 1;
    std::int64_t searchIndex_ = 0;
};

} // namespace lapfield
