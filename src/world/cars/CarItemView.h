// A car model that follows one car, with its look, trails, nitro flames and arrival animation.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace lapfield {

class Animator;
class CarInfo;
class CarTrail;
class MeshRenderer;

class CarItemView : public Component {
public:
    void SetData(CarInfo& carInfo);

    /// Frees and hides the model, and takes its trails off the road at once.
    void ClearData();

    /// Null while the model is free.
    [[nodiscard]] const CarInfo* CurCarInfo() const { return curCarInfo_; }

    /// Gives the look that is shown the see-through material or the solid one.
    void SetTransparentMat(bool isTransparent);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SetSkin();
    void ShowSkin(int skinIndex, const Object& looks);
    void SetGoldCar(bool isDouble);
    void SyncPos();
    void SyncTrail(CarTrail*& trail, bool isOut, std::string_view name, Object& anchor) const;
    void UpdateSpawnAnim();
    [[nodiscard]] bool IsUnderWay() const;

    CarInfo* curCarInfo_ = nullptr;
    Object* carRootTR_ = nullptr;
    Object* normalTR_ = nullptr;
    Object* skinTR_ = nullptr;
    Object* skinGO_ = nullptr; ///< The look that is shown.
    Object* nitroTR_ = nullptr;
    Object* vipGO_ = nullptr;
    Object* shinyTrail_ = nullptr;
    Object* trailTR_ = nullptr;
    Object* clickTrailTR_ = nullptr;
    CarTrail* carTrail_ = nullptr; ///< Both from the pool, while they are out.
    CarTrail* clickTrail_ = nullptr;
    Animator* spawnAnim_ = nullptr;
    MeshRenderer* spawnFilter_ = nullptr;
};

} // namespace lapfield
