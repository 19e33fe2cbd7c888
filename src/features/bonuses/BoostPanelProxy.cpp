/*
 * Runs the boost button on the HUD: whether it is on screen, how high it sits, and its time label
 * and tutorial hand. The tutorial level decides if it slides in or out, while MoveBoostRoot lowers
 * or raises it around a bonus offer. The two movements act on different objects, the button and
 * its owner, so they can overlap.
 */
#include "features/bonuses/BoostPanelProxy.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "features/bonuses/BonusWindow.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/sound/SettingsMgr.h"

namespace lapfield {
namespace {

constexpr Slide::Track BOOST_TRACK{.hideX = -431.0f, .seconds = 0.35f};
constexpr float BOOST_DOWN_POS = -210.0f;
constexpr float MOVE_TIME = 0.25f;
constexpr float DES_Y_ABOVE_TIME = 13.5f;
constexpr float DES_Y_ALONE = 5.2f;

} // namespace

void BoostPanelProxy::Init() {
    Object& button = Owner().Need("btnBoost");
    slide_.emplace(button, BOOST_TRACK);
    btnBoost_ = &button.Need<Button>();
    txtTimeRT_ = &button.Need("txtTime");
    txtTime_.emplace(txtTimeRT_->Need<Text>());
    txtDesRT_ = &button.Need("txtDes");
    hand_ = &button.Need("hand");
    hand_->SetActive(false);
    teachBoost_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOOST);
    TeachMgr::Instance().AddHand(TeachMgr::TEACH_BOOST);
    // Must be read before the first MoveBoostRoot tween, or a lowered position would be taken for
    // the raised one.
    upY_ = Owner().AnchoredPosition().y;
    // Stays disabled until the slide in ShowBoost has finished.
    btnBoost_->SetEnabled(false);
}

void BoostPanelProxy::OnOpen() {
    const BonusMgr& bonuses = BonusMgr::Instance();
    RefreshBoost();
    Refresh(bonuses.GetBonusInfo(BonusType::Boost)->BonusTime());
    // Raises the button again if the offer ended while the HUD was closed.
    if (!bonuses.Offers().IsDisplay())
        OnMoveBoostRoot(false);

    OnClick("btnBoost", [this] {
        // The hand goes at once; the TeachHandFollowed listener below decides later whether it may
        // show again.
        hand_->SetActive(false);
        teachBoost_->FollowHand();
        SettingsMgr::Instance().PlaySound(SoundType::Click);
        WindowMgr::Instance().OpenWindow<BonusWindow>();
    });
    Listen<SendType::ShowBoost>({this, &BoostPanelProxy::ShowBoost});
    Listen<SendType::MoveBoostRoot>({this, &BoostPanelProxy::OnMoveBoostRoot});
    Listen<SendType::BonusTimeChange>({this, &BoostPanelProxy::OnBonusTimeChange});
    Listen<SendType::TeachIndexChange>({this, &BoostPanelProxy::RefreshBoost});
    Listen<SendType::TeachHandFollowed>({this, &BoostPanelProxy::RefreshHand});
}

void BoostPanelProxy::RefreshHand() {
    hand_->SetActive(TeachMgr::Instance().MayShowHand(teachBoost_));
}

void BoostPanelProxy::RefreshBoost() {
    RefreshHand();
    // At the required level, the call does nothing if the button is already in. Below it, only a
    // button that is in has to leave.
    if (teachBoost_->IsEnoguhLevel()) {
        ShowBoost();
    } else if (slide_->IsIn()) {
        // Disabled first, so that it cannot be tapped on its way out.
        btnBoost_->SetEnabled(false);
        slide_->Out();
    }
}

void BoostPanelProxy::ShowBoost() {
    // The test keeps repeated calls from restarting the slide. The ShowBoost message comes
    // straight here, without the level check of RefreshBoost.
    if (!slide_->IsIn())
        slide_->In().SetEase(Ease::InOutQuart).OnComplete([this] { btnBoost_->SetEnabled(true); });
}

void BoostPanelProxy::Refresh(float secondsLeft) {
    const bool isRunning = secondsLeft > 0.0f;
    txtTimeRT_->SetActive(isRunning);
    txtTime_->SetTime(secondsLeft);
    // The description moves up to 13.5 to leave room for the running time, and back to 5.2 when
    // the time is hidden.
    txtDesRT_->SetAnchoredPosition({txtDesRT_->AnchoredPosition().x, isRunning ? DES_Y_ABOVE_TIME : DES_Y_ALONE});
}

void BoostPanelProxy::OnMoveBoostRoot(bool isDown) {
    // An offer can end while the button is still moving down; the newer move replaces the older.
    upgradeTW_.Kill();
    upgradeTW_ = Tween::AnchorMoveY(Owner(), isDown ? BOOST_DOWN_POS : upY_, MOVE_TIME);
}

void BoostPanelProxy::OnBonusTimeChange(BonusInfo* info, float secondsLeft) {
    if (info->GetBonusType() == BonusType::Boost)
        Refresh(secondsLeft);
}

} // namespace lapfield
