/*
 * Adjusts its object once, at creation, to the kind of device: either a smaller scale on tablets
 * or a shift along y on the PhoneX type.
 */
#include "world/scene/AdaptUI.h"

#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

constexpr float TABLET_SCALE = 0.75f;

} // namespace

void AdaptUI::Load(Fields& fields) {
    fields.Read("adaptiveValue", adaptiveValue_);
    fields.Read("deviceType", deviceType_);
    fields.Read("adaptType", adaptType_);
}

void AdaptUI::OnCreated() {
    const DeviceType device = BattleMgr::Instance().GetDeviceType();
    if (adaptType_ == AdaptType::Scale && device == DeviceType::Ipad)
        Owner().SetLocalScale(Vec3(TABLET_SCALE));
    // The shift also needs the template to name PhoneX. An adaptiveValue_ of 40 takes y from -10
    // to -50.
    if (adaptType_ == AdaptType::Move && device == deviceType_ && device == DeviceType::PhoneX)
        Owner().SetAnchoredPosition(Owner().AnchoredPosition() - Vec2(0.0f, adaptiveValue_));
}

} // namespace lapfield
