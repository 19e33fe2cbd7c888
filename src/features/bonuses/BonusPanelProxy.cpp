/*
 * Shows the offer of a double bonus and turns a tap on it into a reward. A ShowBonusView message
 * stores the offered bonus, paints the panel for its type and scales it up. The tap pays at once
 * or plays a rewarded ad first. The time limit is kept by OfferCycle, whose messages drive the
 * fill and hide the panel. Each show or hide also tells the boost button to move.
 */
#include "features/bonuses/BonusPanelProxy.h"

#include "economy/facilities/UltraMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr float ANIM_TIME = 0.3f;
constexpr float SHOW_SCALE = 1.4f;
constexpr float LABEL_X_BESIDE_AD = 14.0f;

// In the order of BonusType.
constexpr std::array<const char*, OfferCycle::BONUS_COUNT> DES_LIST{"Speed", "Gold", "Exp"};
constexpr std::array<const char*, OfferCycle::BONUS_COUNT> ICON_LIST{"BonusSpeed", "BonusGold", "BonusEXP"};

} // namespace

void BonusPanelProxy::Init() {
    bonusRT_ = &Owner().Need("itemView");
    btnBonus_ = &bonusRT_->Need<Button>();
    imgFill_ = &bonusRT_->Need<Image>("imgFill");
    // The panel starts unclickable, at scale zero and inactive, which is the state that ShowBonus
    // grows it from.
    btnBonus_->SetEnabled(false);
    bonusRT_->SetLocalScale(Vec3(0.0f));
    bonusRT_->SetActive(false);
}

void BonusPanelProxy::OnOpen() {
    OnClick("itemView", [this] { OnBtnBonusClick(); });
    Listen<SendType::ShowBonusView>({this, &BonusPanelProxy::OnShowBonusView});
    Listen<SendType::HideBonusView>({this, &BonusPanelProxy::HideBonus});
    Listen<SendType::FreeStateChange>({this, &BonusPanelProxy::OnFreeStateChange});
    Listen<SendType::RefreshBonusProgress>({this, &BonusPanelProxy::SetProgress});
    if (bonusRT_->IsActive() && !BonusMgr::Instance().Offers().IsDisplay()) // It ran out while the HUD was closed.
        HideBonus();
}

void BonusPanelProxy::Load(Fields& fields) {
    fields.Read("bottomColor", bottomColor_);
    fields.Read("lightColor", lightColor_);
    fields.Read("imgFillBottomColor", imgFillBottomColor_);
    fields.Read("imgFillColor", imgFillColor_);
}

bool BonusPanelProxy::IsFree() {
    // The stored flag means that the free offer has been used, hence the negation.
    return !BonusMgr::HasFree(BonusMgr::FREE_BONUS_KEY);
}

void BonusPanelProxy::SetData(BonusType type) {
    // Fixed for as long as this offer is up, so that the tap does what the label and the ad icon
    // showed. It also covers an active ultra, which IsFree alone does not.
    isFree_ = IsFree() || UltraMgr::Instance().IsActiveUltra();
    // A type past DoubleExp falls back to entry 0, which keeps the array lookups below in range.
    const std::size_t index = type <= BonusType::DoubleExp ? static_cast<std::size_t>(type) : 0;
    // The colour lists are loaded data and may be shorter than the bonus list; an image without an
    // entry keeps its colour.
    const auto paint = [&](std::string_view image, const std::vector<Color>& colors) {
        if (index < colors.size())
            bonusRT_->Need<Image>(image).color = colors[index];
    };
    paint("imgBottom", bottomColor_);
    paint("imgLight", lightColor_);
    paint("imgFillBottom", imgFillBottomColor_);
    paint("imgFill", imgFillColor_);

    Object& label = bonusRT_->Need("imgDes/txtDes");
    label.Need<Text>().SetText(RefLanguage::GetValue(DES_LIST[index]) + " x2");
    // Without the ad icon the label sits at x 0; with it, 14 units to the right.
    label.SetAnchoredPosition({isFree_ ? 0.0f : LABEL_X_BESIDE_AD, label.AnchoredPosition().y});
    bonusRT_->Need("imgDes/Image").SetActive(!isFree_);
    ToolMgr::SetSprite(bonusRT_->Need<Image>("imgIcon"), ICON_LIST[index]);
    // The first offer gets no progress messages until it is taken, so its fill stays at this full
    // value.
    SetProgress(1.0f);
    ShowBonus();
}

void BonusPanelProxy::ShowBonus() {
    // Ends a hide that is still shrinking the panel, so that two tweens do not drive one scale.
    scaleTW_.Kill();
    bonusRT_->SetLocalScale(Vec3(0.0f));
    bonusRT_->SetActive(true);
    // Taps count only once the panel has reached full size.
    scaleTW_ = Tween::Scale(*bonusRT_, Vec3(SHOW_SCALE), ANIM_TIME).OnComplete([this] {
        btnBonus_->SetEnabled(true);
        RefreshHand();
    });
    Send::SendMsg<SendType::MoveBoostRoot>(true);
}

void BonusPanelProxy::HideBonus() {
    scaleTW_.Kill();
    // Disabled before the shrinking starts, so that one offer cannot be tapped twice.
    btnBonus_->SetEnabled(false);
    scaleTW_ = Tween::Scale(*bonusRT_, Vec3(0.0f), ANIM_TIME).OnComplete([this] { bonusRT_->SetActive(false); });
    Send::SendMsg<SendType::MoveBoostRoot>(false);
}

void BonusPanelProxy::RefreshHand() {
    bonusRT_->Need("hand").SetActive(IsFree());
}

void BonusPanelProxy::OnShowBonusView(BonusInfo* info) {
    bonusInfo_ = info;
    SetData(info->GetBonusType());
}

void BonusPanelProxy::OnFreeStateChange(const std::string& key) {
    if (key == BonusMgr::FREE_BONUS_KEY)
        RefreshHand();
}

void BonusPanelProxy::SetProgress(float fraction) {
    imgFill_->fillAmount = fraction;
}

void BonusPanelProxy::OnBtnBonusClick() {
    HideBonus();
    if (!bonusInfo_) {
        Log::Error("bonus info is null");
        return;
    }
    // The ad's callback holds the bonus itself, so a later offer that replaces bonusInfo_ does not
    // change what this ad pays.
    if (isFree_)
        bonusInfo_->Reward();
    else
        Admanager::Instance().ShowReward(bonusInfo_->GetBonusType(), [info = bonusInfo_] { info->Reward(); });
    // Marks the first offer as taken. From then on OfferCycle rotates the bonuses and limits their
    // time.
    if (IsFree())
        BonusMgr::SetHasFree(BonusMgr::FREE_BONUS_KEY, true);
}

} // namespace lapfield
