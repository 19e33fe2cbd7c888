// The showroom: its bays, the camera that the player drags, and the helicopter that delivers new cars.
#pragma once

#include "engine/timing/Tween.h"
#include "features/skins/SkinItemView.h"
#include "framework/core/SingletonComponent.h"

namespace lapfield {

class Mesh;

/// Deliveries also run while the showroom is hidden, as when the sign-in gives a car.
class SkinViews : public SingletonComponent<SkinViews> {
public:
    void Init();

    /// A car is on its way; ShowNewCarAnimOver follows when it stands in its bay.
    [[nodiscard]] bool IsDelivering() const { return curItemView_ != nullptr; }

    /// The body of the car that stands in that skin's bay; null without one.
    [[nodiscard]] const Mesh* CarBody(int skinIndex);

protected:
    void OnEnabled() override;

private:
    void InitList();
    /// Keeps the field across the same on every screen, and what it shows above the tray of buttons.
    void FitView();
    void RememberCameraPos();
    void OnMoveSkinCamera(const Vec2& drag);

    // A delivery, in order.
    void OnNewSkinChange(SkinInfo* skin);
    void CutDeliveryShort();
    void LookAt(const Object& car);
    void FlyIn(const Object& car);
    void PutDown();
    void OnCarDown();
    void PlayArrival(Object& car) const;
    void FinishBay();
    void FlyAway();
    Routine ResetCamera();

    Object* carRootTR_ = nullptr;
    Object* skinCameraTR_ = nullptr;
    Object* helicopterTR_ = nullptr;
    Object* spawnPos_ = nullptr;
    Object* spawnAnim_ = nullptr;
    std::vector<SkinItemView> itemViewList_;

    const SkinItemView* curItemView_ = nullptr; ///< The bay that is being delivered to,
    Object* showCarGO_ = nullptr;               ///< and the copy of its car that the helicopter brings.
    Tween moveTW_;

    Vec3 localPos_{0.0f}; ///< Of the camera, at the last press or release.
    Tween dragTW_;
    Tween turnTW_;
    RoutineHandle coMove_;
    bool canMove_ = true;
};

} // namespace lapfield
