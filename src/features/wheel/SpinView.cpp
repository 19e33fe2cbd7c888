/*
 * Fills one wheel item with its icon and amount, and keeps the amount readable as the wheel turns.
 * SetAngle stores the item's own angle, which KeepUpright adds to the wheel's, so it must come
 * first.
 */
#include "features/wheel/SpinView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/wheel/SpinMgr.h"
#include "framework/util/ToolMgr.h"

#include <cmath>

namespace lapfield {
namespace {

constexpr float BIG_ICON_SCALE = 0.3f; // Only the gold's picture is a small one.

} // namespace

void SpinView::SetData(const SpinInfo& spinInfo) {
    const std::string count = spinInfo.IsGold() ? SpinMgr::Instance().GetSpinGoldNum().To3LengthString()
                                                : std::to_string(spinInfo.Row().RewardNum);
    itemGo_.Need<Text>("txtCount").SetText("x" + count);
    auto& icon = itemGo_.Need<Image>("imgIcon");
    ToolMgr::SetSprite(icon, spinInfo.GetRewardData().iconName, "UI", true);
    icon.Owner().SetLocalScale(Vec3(spinInfo.IsGold() ? 1.0f : BIG_ICON_SCALE));
}

void SpinView::SetAngle(float angle) {
    angle_ = angle;
    itemGo_.SetLocalRotation(FromEuler({0.0f, 0.0f, angle}));
}

void SpinView::KeepUpright(float wheelAngle) {
    // The inner fmod keeps the sign, so a turn is added and taken off again to land in 0 to 360.
    // An item at -135 on a wheel at 0 gives 225, and its label is flipped.
    const float onScreen = std::fmod(std::fmod(angle_ + wheelAngle, 360.0f) + 360.0f, 360.0f);
    const bool isUpsideDown = onScreen > 90.0f && onScreen < 270.0f;
    itemGo_.Need("txtCount").SetLocalRotation(FromEuler({0.0f, 0.0f, isUpsideDown ? 180.0f : 0.0f}));
}

} // namespace lapfield
