// Holds the play state and the kind of screen, and starts play.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class CameraAdapt;

enum class BattleState { Wait, Game };

enum class DeviceType { Phone, PhoneX, Ipad };

class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init();
    void StartBattle();

    /// Nothing is simulated until this is Game.
    [[nodiscard]] BattleState State() const { return state_; }

    /// Phone until Init has measured the screen.
    [[nodiscard]] DeviceType GetDeviceType() const { return deviceType_; }

private:
    BattleState state_ = BattleState::Wait;
    DeviceType deviceType_ = DeviceType::Phone;
    CameraAdapt* cameraAdapt_ = nullptr;
};

} // namespace lapfield
