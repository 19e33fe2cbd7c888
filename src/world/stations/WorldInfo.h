// One world: whether it is open, what it costs and earns, and the timers that call its passengers and send its cars.
#pragma once

#include <cstdint>
#include <string>

namespace lapfield {

class BigNumber;

enum class StationState {
    InUse,     ///< Open and on screen.
    Unlock,    ///< Open, not on screen.
    CanUnlock, ///< The player's level is reached, but the world is not bought.
    Lock,
};

class WorldInfo {
public:
    explicit WorldInfo(int stationID);

    void StartBattle();
    void Update();

    /// Works the state out afresh from the player's level and the world on screen.
    void SetState();

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] StationState State() const { return state_; }

    /// Only open worlds are simulated and earn.
    [[nodiscard]] bool IsOpen() const { return state_ == StationState::InUse || state_ == StationState::Unlock; }
    [[nodiscard]] bool IsUnlcok() const { return isUnlcok_; }

    /// The language key of the name, which also ends the name of the flag sprite.
    [[nodiscard]] const std::string& StationName() const { return stationName_; }

    /// The player has yet to be told that this world can be bought.
    [[nodiscard]] bool IsTip() const { return isTip_; }
    void SetIsTip(bool isTip);

    /// The last batch of cars has left, so the next may follow once they are all back.
    void FinishDrive() { isFinishDrive_ = true; }

    [[nodiscard]] int GetUnlockLevel() const;
    [[nodiscard]] BigNumber GetCost() const;
    [[nodiscard]] bool CanUnlock() const;
    void TryUnlcock();
    void TryChoose() const;

    /// Scales the price of every upgrade in this world.
    [[nodiscard]] float GetWorldCostMul() const;

    /// Estimated gold per minute at the present car speed.
    [[nodiscard]] BigNumber GetWorldEarn() const;

    /// Laps per minute without boosts.
    [[nodiscard]] std::int64_t GetCarMinCount() const;

    [[nodiscard]] std::string GetWorldName() const;
    [[nodiscard]] std::string GetIconName(bool isLock) const;
    [[nodiscard]] std::string GetCostDes() const;
    [[nodiscard]] std::string GetWorldEarnValue() const;

    /// The share of the way from level 1 to the unlock level.
    [[nodiscard]] float GetUnlcokProgress() const;
    [[nodiscard]] std::string GetUnlockProgressDes() const;

private:
    [[nodiscard]] float GetCreateTime() const;
    void InitHuman();
    void UpdateCreatorHuman();
    void UpdateCheckeCreator();
    void Unlock();
    void SetIsUnlcok(bool isUnlcok);

    int worldID_;
    std::string stationName_;
    StationState state_ = StationState::Lock;
    bool isTip_;
    bool isUnlcok_;
    bool isInitHuman_ = false;
    bool isFinishDrive_ = true;
    float curTime_ = 0.0f; ///< Scaled seconds since the last passenger was called.
    float creatorHuamnTime_ = 0.0f;
};

} // namespace lapfield
