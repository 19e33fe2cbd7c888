/*
 * Puts one hand over the right half of the screen for the car boost or the left half for the human
 * boost, and takes it away once the player presses that half. Init must run before OnOpen, because
 * Refresh reads the hand and the steps it looks up. Later messages lead back to Refresh, which
 * picks the side afresh. ShowClickHand and HideClickHand carry the result to listeners such as
 * MaskProxy.
 */
#include "features/tutorial/ClickTeach.h"

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/language/RefLanguage.h"
#include "framework/storage/LocalSave.h"

namespace lapfield {
namespace {

constexpr float HAND_X = 180.0f;
constexpr const char* TEACH_HUMAN = "Has_Teach_Human";

} // namespace

void ClickTeach::Init() {
    hand_ = &Owner().Need("Hand");
    teachCars_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_CAR);
    teachHuman_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
    hasTeachHuman_ = LocalSave::GetInt(TEACH_HUMAN, 0) == 1;
    // Without this entry WantsHand finds no hand for the step, and MayShowHand refuses the left
    // side for good.
    TeachMgr::Instance().AddHand(TeachMgr::TEACH_FABRIC);
    hand_->SetActive(false);
}

void ClickTeach::OnOpen() {
    Refresh();
    Listen<SendType::CtrlDown>({this, &ClickTeach::OnCtrlDown});
    Listen<SendType::CanShowTeach>({this, &ClickTeach::OnCanShowTeach});
    Listen<SendType::TeachIndexChange>({this, &ClickTeach::Refresh});
    Listen<SendType::TeachHandFollowed>({this, &ClickTeach::Refresh});
}

void ClickTeach::Refresh() {
    // When both sides could show, the cars win.
    if (IsShowCarTeach())
        ShowTeach(ClickType::Right);
    else if (IsShowHumanTeach() && teachHuman_->CanShow())
        ShowTeach(ClickType::Left);
    else
        HideTeach();
}

void ClickTeach::OnCanShowTeach(TeachInfo* step) {
    if (step == teachCars_ || step == teachHuman_)
        Refresh();
}

void ClickTeach::OnCtrlDown(const PointerEventData& event) {
    // On a screen 1000 wide, x = 500 gives 0.5 and counts as right, x = 499 as left.
    const bool isRight = event.position.x / static_cast<float>(Engine::Get().ScreenWidth()) >= 0.5f;
    if (!(isRight ? IsShowCarTeach() : IsShowHumanTeach()))
        return;
    (isRight ? teachCars_ : teachHuman_)->SetHasTeach(true);
    // SetHasTeach sends no message, so nothing else would hide the hand on the car side.
    HideTeach();
    if (!isRight)
        teachHuman_->FollowHand();
}

bool ClickTeach::IsShowCarTeach() const {
    return teachCars_->IsShowGuide() && !teachCars_->HasTeach();
}

bool ClickTeach::IsShowHumanTeach() const {
    return TeachMgr::Instance().MayShowHand(teachHuman_) && !hasTeachHuman_;
}

void ClickTeach::ShowTeach(ClickType half) {
    // Refresh answers several messages, so this also keeps ShowClickHand from going out again for
    // a hand already up.
    if (hand_->IsActive())
        return;
    const bool isRight = half == ClickType::Right;
    hand_->SetAnchoredPosition({isRight ? HAND_X : -HAND_X, hand_->AnchoredPosition().y});
    hand_->Need<Text>("Text").SetText(RefLanguage::GetValue(isRight ? "speed up the cars" : "speed up the humans"));
    hand_->SetActive(true);
    Send::SendMsg<SendType::ShowClickHand>(half);
}

void ClickTeach::HideTeach() {
    hand_->SetActive(false);
    Send::SendMsg<SendType::HideClickHand>();
}

} // namespace lapfield
