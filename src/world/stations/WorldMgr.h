// Owns the worlds, knows which one is on screen, and steps every open one.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"
#include "world/stations/WorldInfo.h"

#include <vector>

namespace lapfield {

class WorldMgr : public Singleton<WorldMgr> {
public:
    /// Player levels from one world to the next.
    static constexpr int WORLD_LEVEL = 50;

    void Init();
    void StartBattle();
    void Update();

    [[nodiscard]] static constexpr int WorldCount() { return WORLD_COUNT; }

    /// The world on screen.
    [[nodiscard]] int WorldID() const { return worldID_; }

    /// By world id; empty before Init.
    [[nodiscard]] const std::vector<std::unique_ptr<WorldInfo>>& WorldInfoList() const { return worldInfoList_; }

    /// Null for an id without a world.
    [[nodiscard]] WorldInfo* GetWorldInfo(int worldID) const;
    [[nodiscard]] std::vector<int> GetUnlockWorldIndexList() const;

    /// Some world can be bought right now.
    [[nodiscard]] bool IsCanUnlock() const;

    /// Estimated gold per minute of all open worlds.
    [[nodiscard]] BigNumber GetTotatlMinEarn() const;
    [[nodiscard]] static BigNumber GetWorldRewardGold();
    [[nodiscard]] float GetWorldCostMul(int worldID) const;
    [[nodiscard]] std::int64_t GetWorldCarMinCount(int worldID) const;
    [[nodiscard]] std::string GetIconName(int worldID) const;

    /// The station window closes itself a few seconds after it opens.
    [[nodiscard]] bool IsAutoClose() const { return isAutoClose_; }
    void SetIsAutoClose(bool isAutoClose);

    /// The station window has been closed once.
    [[nodiscard]] bool IsMapClose() const { return isMapClose_; }
    void SetIsMapClose(bool isMapClose);

private:
    void InitMsg();
    [[nodiscard]] bool IsOpen(int worldID) const;
    void Refresh();
    void ClearTip();
    void DriveChange(int worldID);
    void OnChooseStation(int worldID);
    void OnCloseStationWin();

    std::vector<std::unique_ptr<WorldInfo>> worldInfoList_;
    int worldID_ = 0;
    bool isAutoClose_ = true;
    bool isMapClose_ = false;
};

} // namespace lapfield
