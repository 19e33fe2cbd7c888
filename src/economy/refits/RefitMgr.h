// Holds the refits of every world, one for each row of the refit table.
#pragma once

#include "economy/refits/RefRefit.h"
#include "economy/refits/RefitInfo.h"
#include "framework/core/Singleton.h"
#include "world/PerWorld.h"

#include <span>

namespace lapfield {

class TeachInfo;

class RefitMgr : public Singleton<RefitMgr> {
public:
    using RefitList = std::span<const std::unique_ptr<RefitInfo>>;

    void Init();

    /// In table order until the list is first sorted. Empty for an id without a world.
    [[nodiscard]] RefitList GetRefitInfoList(int worldID) const;

    /// Sorts the world's own list: what opens soonest first, finished refits last.
    [[nodiscard]] RefitList GetSortRefitInfoList(int worldID);

    /// 0 when the world has no refit of that kind.
    [[nodiscard]] int GetRefitLevel(int worldID, RefitType type) const;
    [[nodiscard]] bool IsSuperSpeedUp(int worldID) const;

    /// A refit of that world can be bought right now.
    [[nodiscard]] bool IsCanUnlock(int worldID) const;

    /// A super upgrade is on offer in that world.
    [[nodiscard]] bool IsCanUpgrade(int worldID) const;

    /// A super upgrade is on offer in that world and a rewarded video is ready to give it, so the player can take it
    /// now. Without a video the offer's button is locked.
    [[nodiscard]] bool IsCanTakeUpgrade(int worldID) const;

    /// The super manager's step: buys what it can in the world on screen.
    void AutoRunData();

private:
    void Refresh();
    void CheckTip();
    void OnGradeChange();
    void OnWorldChange();

    PerWorld<std::vector<std::unique_ptr<RefitInfo>>> refitInfoDic_;
    TeachInfo* teachInfo_ = nullptr;
};

} // namespace lapfield
