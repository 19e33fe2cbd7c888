/*
 * Runs a window through creation, opening and closing. WindowMgr calls DoOpen and DoClose, which
 * set hasOpen_ first, run the hooks in a fixed order and then start an animation. The animations
 * share animTW_, so a new sequence kills the tween of the one before. Where a tween plays for
 * Scale or Alpha, its completion runs the last hook; otherwise that hook runs at once.
 */
#include "framework/windows/BaseWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalAssetMgr.h"
#include "framework/util/Util.h"

namespace lapfield {
namespace {

void ReportCustomAnim() {
    Log::Error("未实现");
}

} // namespace

void BaseWindow::CloseWindow() {
    // Goes through the manager, which takes the name off its open list before it calls DoClose.
    WindowMgr::Instance().CloseWindow(WindowName());
}

Button& BaseWindow::BindButton(std::string_view path, std::function<void()> action) {
    auto& button = Owner().Need<Button>(path);
    button.onClick.Connect(*this, [this, action = std::move(action)] {
        // Read at the click, not at the binding, so one binding serves every opening.
        if (hasOpen_)
            action();
    });
    return button;
}

Button& BaseWindow::BindClose(std::string_view path) {
    return BindButton(path, [this] {
        SettingsMgr::Instance().PlaySound(SoundType::Click);
        CloseWindow();
    });
}

void BaseWindow::OnCreated() {
    // Each backdrop becomes the first sibling, so the mask, added second, lies behind the one that
    // takes taps.
    AddClose();
    AddMask();
    InitCtrl();
}

void BaseWindow::DoOpen() {
    // Set before the hooks, because CloseWindow ignores a window without this flag and OnOpen may
    // want to close.
    hasOpen_ = true;
    OnPreOpen();
    InitMsg();
    Owner().SetActive(true);
    PlayOpenAnim();
}

void BaseWindow::DoClose() {
    hasOpen_ = false;
    ClearMsg();
    OnPreClose();
    PlayCloseAnim();
}

void BaseWindow::PlayOpenAnim() {
    // A close tween still running would end in OnClose and hide the window just reopened.
    animTW_.Kill();
    OnOpen();
    // DoClose has then run within OnOpen, and an open animation would replace its close tween.
    if (!hasOpen_) // It has closed itself.
        return;
    const WindowInfo& info = Info();
    switch (info.animType) {
    case OpenAnimType::Scale:
        // ScaleTo starts from the current scale, so it has to be zero by then.
        SetScale(0.0f);
        animTW_ = ScaleTo(1.0f).SetEase(Ease::InQuad).OnComplete([this] { InitBtn(); });
        return;
    case OpenAnimType::Alpha:
        animTW_ = FadeTo(1.0f).OnComplete([this] { InitBtn(); });
        return;
    case OpenAnimType::Position:
        Owner().SetLocalPosition(info.defaultPos);
        animTW_ = Tween::LocalMove(Owner(), info.openPos, info.animTime).OnComplete([this] { OnOpen(); });
        // Unlike Scale and Alpha, this leaves the switch, so InitBtn runs while the window still
        // moves.
        break;
    case OpenAnimType::Custom:
        ReportCustomAnim();
        break;
    case OpenAnimType::None:
    case OpenAnimType::ScaleAndAlpha:
        break;
    }
    InitBtn();
}

void BaseWindow::PlayCloseAnim() {
    animTW_.Kill();
    switch (Info().closeAnim) {
    case CloseAnimType::Scale:
        animTW_ = ScaleTo(0.0f).OnComplete([this] { OnClose(); });
        return;
    case CloseAnimType::Alpha:
        animTW_ = FadeTo(0.0f).OnComplete([this] { OnClose(); });
        return;
    case CloseAnimType::Position:
        Owner().SetLocalPosition(Info().openPos);
        break;
    case CloseAnimType::Custom:
        ReportCustomAnim();
        break;
    case CloseAnimType::None:
    case CloseAnimType::ScaleAndAlpha:
        break;
    }
    // Reached where no tween was started, so there is nothing to wait for.
    OnClose();
}

void BaseWindow::AddClose() {
    // The button is bound only if the backdrop was made, as BindButton needs a child of that name.
    if (Info().closeOnEmpty && AddBackdrop("WindowClose", "EmptyClose"))
        BindButton("EmptyClose", [this] { CloseWindow(); });
}

void BaseWindow::AddMask() {
    if (Info().mask)
        mask_ = AddBackdrop("WindowMask", "Mask");
}

Object* BaseWindow::AddBackdrop(std::string_view templateName, std::string name) {
    const Template* source = LocalAssetMgr::Instance().Load_UITemplate(templateName);
    if (!source)
        return nullptr;
    Object& backdrop = Object::Instantiate(*source, &Owner());
    backdrop.SetName(std::move(name));
    backdrop.SetAsFirstSibling();
    return &backdrop;
}

Tween BaseWindow::ScaleTo(float scale) {
    // Starting from the present scale lets a window closed halfway through opening shrink from
    // there without a jump.
    return Tween::Value(*this, Owner().LocalScale().x, scale, Info().animTime, [this](float now) { SetScale(now); });
}

Tween BaseWindow::FadeTo(float alpha) {
    return Util::AddMissingComponent<CanvasGroup>(Owner()).Fade(alpha, Info().animTime);
}

void BaseWindow::SetScale(float scale) {
    Owner().SetLocalScale(Vec3(scale));
    if (!mask_)
        return;
    // The dimming fades over the whole screen instead of zooming with the window.
    mask_->SetLocalScale(Vec3(scale > 0.0f ? 1.0f / scale : 1.0f));
    // At a window scale of 0.5 the mask is scaled by 2 and keeps its size, at half its opacity. At
    // 0 the factor of 1 avoids a division by zero.
    Util::AddMissingComponent<CanvasGroup>(*mask_).alpha = scale;
}

} // namespace lapfield
