/*
 * Runs the top panel of the HUD: the gold and diamond counters, the level bar, the settings
 * button, the new car and wheel buttons, and the icons that fly over the panel. Init builds the
 * helpers and initializes the hosted parts. OnOpen refreshes everything, subscribes, and opens the
 * parts last. Messages then go either to this class or straight to the level bar and the flying
 * tips. The two gated buttons are revealed as steps open, through RefreshBtn or OnCanShowTeach.
 */
#include "economy/hud/TopPanelProxy.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/debug/CheatWindow.h"
#include "economy/settings/SettingWindow.h"
#include "engine/effects/Animator.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/bonuses/BonusPanelProxy.h"
#include "features/bonuses/BoostPanelProxy.h"
#include "features/orders/OrderProxy.h"
#include "features/sign_in/SignMgr.h"
#include "features/skins/NewSkinProxy.h"
#include "features/skins/SkinMgr.h"
#include "features/tutorial/TeachMgr.h"
#include "features/wheel/SpinMgr.h"
#include "features/wheel/SpinWindow.h"
#include "framework/core/AppOptions.h"
#include "framework/numbers/BigNumAnimText.h"
#include "framework/remote/JsonInfo.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr Slide::Track NEW_CAR_TRACK{.hideX = 500.0f, .seconds = 0.65f};
constexpr Slide::Track SPIN_TRACK{.hideX = -450.0f, .seconds = 0.65f};

// The wheel's button moves down from its place to make room for a bonus offer.
constexpr float SPIN_MOVE_TIME = 0.25f;

constexpr int CHEAT_COUNT = 5;

} // namespace

void TopPanelProxy::Load(Fields& fields) {
    fields.Read("spinDownY", spinDownY_);
}

void TopPanelProxy::Init() {
    Object& panel = Owner();
    txtGold_ = &panel.Need<BigNumAnimText>("Head/bottomGold/txtGold");
    txtSuper_ = &panel.Need<BigNumAnimText>("Head/bottomDiamond/txtSuper");
    level_.emplace(panel.Need("Head"));
    tips_.emplace(panel);
    newCar_.emplace(panel.Need("btnNewCar"), TeachMgr::TEACH_SKIN, NEW_CAR_TRACK);
    spin_.emplace(panel.Need("btnSpin"), TeachMgr::TEACH_SPIN, SPIN_TRACK, &JsonInfo::spin_enabled);
    // Read before a bonus offer can move the button, since OnMoveBoostRoot returns it to this
    // height.
    spinUpY_ = spin_->Target().AnchoredPosition().y;
    // A save from before hands were marked as followed: a wheel that has been spun, or a car that has been taken.
    if (!SpinMgr::Instance().FirstSpin())
        spin_->Step()->FollowHand();
    if (SkinMgr::Instance().HasClickSkin())
        newCar_->Step()->FollowHand();
    parts_.Init({&panel.Need<OrderProxy>("Order"), &panel.Need<NewSkinProxy>("btnNewCar"),
                 &panel.Need<BonusPanelProxy>("Bonus"), &panel.Need<BoostPanelProxy>("Boost")});
    // In debug mode the level label becomes a button that counts presses. This connection belongs
    // to the panel and not to the subscriptions, so it is made once and outlasts the closing of
    // the HUD.
    if (AppOptions::Instance().debug)
        panel.Need("Head/levelProgress/txtLevel").Add<Button>().onClick.Connect(*this, [this] {
            SetClickCount(clickCount_ + 1);
        });
}

void TopPanelProxy::OnOpen() {
    RefreshBtn();
    Refresh();

    OnClick("Head/btnLevel", [this] { OnBtnLevelClick(); });
    OnClick("Head/btnSetting", [this] { OnBtnSettingClick(); });
    OnClick("btnSpin", [this] { OnBtnSpinClick(); });

    Listen<SendType::GradeChange>({this, &TopPanelProxy::Refresh});
    Listen<SendType::DiamondChange>({this, &TopPanelProxy::SetSuper});
    Listen<SendType::GoldChange>({this, &TopPanelProxy::SetGold});
    Listen<SendType::CanShowTeach>({this, &TopPanelProxy::OnCanShowTeach});
    Listen<SendType::TeachHandFollowed>({this, &TopPanelProxy::RefreshHands});
    Listen<SendType::MoveBoostRoot>({this, &TopPanelProxy::OnMoveBoostRoot});
    Listen<SendType::OnBtnNewCarClick>({this, &TopPanelProxy::OnBtnNewCarClick});
    Listen<SendType::RefreshDaily>({this, &TopPanelProxy::CheckSignAnim});
    Listen<SendType::SignDayChange>({this, &TopPanelProxy::CheckSignAnim});
    Listen<SendType::JsonFinish>({this, &TopPanelProxy::RefreshBtn});
    Listen<SendType::CanGradeUp>({&*level_, &LevelBar::ShowButton});
    Listen<SendType::ExpChange>({&*level_, &LevelBar::SetExp});
    Listen<SendType::CreateExpEffect>({&*level_, &LevelBar::CreateExpEffect});
    Listen<SendType::CreateRefitTip>({&*tips_, &FlyingTips::CreateRefitTip});
    Listen<SendType::CreateDriveTip>({&*tips_, &FlyingTips::CreateDriveTip});
    // Flying tips aim at points of the world being left, so a change of world takes them back.
    Listen<SendType::WorldChange>({&*tips_, &FlyingTips::ClearTip});

    // The parts open after the panel has subscribed, so that a message sent while they open
    // already reaches it.
    parts_.OnOpen();
}

void TopPanelProxy::OnClose() {
    HudPart::OnClose();
    parts_.OnClose();
}

void TopPanelProxy::SetClickCount(int count) {
    clickCount_ = count;
    // The first four presses only count. The fifth opens the window and starts the count again
    // from zero.
    if (clickCount_ < CHEAT_COUNT)
        return;
    WindowMgr::Instance().OpenWindow<CheatWindow>();
    clickCount_ = 0;
}

void TopPanelProxy::Refresh() {
    SetSettingIcon();
    level_->Refresh();
    SetGold();
    SetSuper();
}

void TopPanelProxy::RefreshBtn() {
    // Refresh has to come first: it hides a button whose step is not yet marked done, and an
    // overdue step then slides its button in. In the other order the reveal would already have
    // marked the step, and nothing would be left for Refresh to correct.
    for (GatedButton* button : {&*newCar_, &*spin_}) {
        button->Refresh();
        if (button->IsOverdue())
            OnCanShowTeach(button->Step());
    }
    SetSettingIcon();
}

void TopPanelProxy::SetGold() {
    txtGold_->SetTarget(CurrencyMgr::Instance().CurrentGold());
}

void TopPanelProxy::SetSuper() {
    txtSuper_->SetTarget(CurrencyMgr::Instance().SuperGold());
}

void TopPanelProxy::SetSettingIcon() {
    ToolMgr::SetSprite(Owner().Need<Image>("Head/btnSetting"), SettingWindow::HasSignIn() ? "btnSign" : "btnSet");
    CheckSignAnim();
}

void TopPanelProxy::CheckSignAnim() {
    // The animation runs only while the button offers the sign-in and there is a day to take. It
    // is checked again when the day changes, as well as whenever the icon is set.
    const bool canSign = SettingWindow::HasSignIn() && SignMgr::Instance().HasCanSign();
    Owner().Need<Animator>("Head/btnSetting").SetEnabled(canSign);
}

void TopPanelProxy::OnCanShowTeach(TeachInfo* step) {
    for (GatedButton* button : {&*newCar_, &*spin_})
        button->ShowBtn(step);
    RefreshHands();
    // A newly opened step may change what the settings button offers, so its icon is chosen again
    // here.
    SetSettingIcon();
}

void TopPanelProxy::RefreshHands() {
    for (GatedButton* button : {&*newCar_, &*spin_})
        button->RefreshHand();
}

void TopPanelProxy::OnMoveBoostRoot(bool isDown) {
    // Only y is moved here, while Slide changes x and keeps the current y, so the two movements
    // leave each other's axis alone. Without a spinDownY in the template, the button's down
    // position equals its up position and it stays at its height.
    Tween::AnchorMoveY(spin_->Target(), isDown ? spinDownY_.value_or(spinUpY_) : spinUpY_, SPIN_MOVE_TIME);
}

void TopPanelProxy::OnBtnLevelClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    Send::SendMsg<SendType::OpenLevelCollect>();
}

void TopPanelProxy::OnBtnSettingClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    WindowMgr::Instance().OpenWindow<SettingWindow>();
}

void TopPanelProxy::OnBtnSpinClick() {
    WindowMgr::Instance().OpenWindow<SpinWindow>();
    spin_->FollowHand();
}

// The press arrives as a message instead of through OnClick, so this only has to retire the hand.
void TopPanelProxy::OnBtnNewCarClick() {
    newCar_->FollowHand();
}

} // namespace lapfield
