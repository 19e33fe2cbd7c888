/*
 * Draws a settings switch from its stored state and flips it on a press. The base class handles
 * the row, and each derived class ties it to one setting through IsOn and SetOn. A press sets the
 * new value and then redraws by reading it back, so the row shows what the settings hold. Enabling
 * the row redraws it without the slide.
 */
#include "economy/settings/SwitchProxy.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr const char* COLOR_ON = "3CCF3CFF";
constexpr const char* COLOR_OFF = "B8D8E4FF";
constexpr float MOVE_POINT_X = 20.0f;
constexpr float ANIM_TIME = 0.25f;

} // namespace

void SwitchProxy::OnCreated() {
    Owner().Need<Button>().onClick.Connect(*this, [this] {
        SetOn(!IsOn());
        Refresh(false);
    });
}

void SwitchProxy::Refresh(bool isSkipAnim) {
    const bool isOn = IsOn();
    Object& row = Owner();
    row.Need<Text>("txtDes").SetText(RefLanguage::GetValue(look_.btnName) + ": " +
                                     RefLanguage::GetValue(isOn ? "ON" : "OFF"));
    ToolMgr::SetSprite(row.Need<Image>("imgIcon"), isOn ? look_.onName : look_.offName);
    row.Need<Image>("imgChoose").color = ToolMgr::HexToColor(isOn ? COLOR_ON : COLOR_OFF);

    Object& knob = row.Need("imgChoose/imgPoint");
    // On is the left end: the knob's x is -20 when on and 20 when off, a travel of 40.
    const float x = isOn ? -MOVE_POINT_X : MOVE_POINT_X;
    // A slide still running would go on moving the knob, against the position or the slide set
    // below.
    pointTW_.Kill();
    if (isSkipAnim)
        knob.SetAnchoredPosition({x, knob.AnchoredPosition().y});
    else
        pointTW_ = Tween::AnchorMoveX(knob, x, ANIM_TIME).SetEase(Ease::InQuart);
}

bool SoundProxy::IsOn() const {
    return SettingsMgr::Instance().OpenMusic();
}

void SoundProxy::SetOn(bool isOn) {
    SettingsMgr::Instance().SetOpenMusic(isOn);
    SettingsMgr::Instance().PlaySound(SoundType::Click);
}

bool VibrateProxy::IsOn() const {
    return SettingsMgr::Instance().OpenVirate();
}

void VibrateProxy::SetOn(bool isOn) {
    SettingsMgr::Instance().SetOpenVirate(isOn);
}

} // namespace lapfield
