// Turns touches into play: boosts by screen half, taps on things in the scene, and steering the showroom's camera.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class Object;
class TeachInfo;
struct PointerEventData;

enum class OperationState { MainScene, SkinScene };

class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void Init();
    void Update();

    /// The right half hurries the cars and the calling of passengers, the left half their walk.
    [[nodiscard]] bool IsClickRightSpeedUp() const { return clickRightTime_ > 0.0f; }
    [[nodiscard]] bool IsClickLeftSpeedUp() const { return clickLeftTime_ > 0.0f; }
    [[nodiscard]] float GetClickSpeed(bool isRight) const;

    /// The super manager's step: keeps both boosts on.
    void AutoRunData();

private:
    void OnOpenNewSkin() { operationState_ = OperationState::SkinScene; }
    void OnCloseNewSkin() { operationState_ = OperationState::MainScene; }
    void OnCtrlDown(const PointerEventData& event);
    void OnCtrlUp(const PointerEventData& event);
    void OnCtrlDrag(const PointerEventData& event);

    TeachInfo* teachFabric_ = nullptr;
    OperationState operationState_ = OperationState::MainScene;
    float clickRightTime_ = 0.0f; ///< Seconds left.
    float clickLeftTime_ = 0.0f;

    /// Where the last touch began and what it hit. The objects are only compared with those under the release.
    Vec2 downPoint_{0.0f};
    const Object* stationGO_ = nullptr;
    const Object* clickGoldGO_ = nullptr;
};

} // namespace lapfield
