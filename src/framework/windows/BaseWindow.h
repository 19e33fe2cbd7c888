// The life cycle that all windows share: creation, the open and close sequences, and their animations.
#pragma once

#include "engine/timing/Tween.h"
#include "framework/core/Subscriptions.h"
#include "framework/windows/WindowInfo.h"
#include "framework/windows/WindowMgr.h"

namespace lapfield {

class Button;

class BaseWindow : public Component {
public:
    /// The name of its class.
    [[nodiscard]] virtual std::string_view WindowName() const = 0;

    /// Already false while the close animation plays.
    [[nodiscard]] bool HasOpen() const { return hasOpen_; }
    [[nodiscard]] const WindowInfo& Info() const { return Owner().Need<WindowInfo>(); }

    void CloseWindow();

protected:
    /// Once, when the window is made: find the children and bind the buttons.
    virtual void InitCtrl() {}

    /// The open sequence, in order. OnOpen finds the window shown, and runs a second time at the end of a Position
    /// animation. InitBtn follows a Scale or Alpha animation.
    virtual void OnPreOpen() {}
    virtual void InitMsg() {}
    virtual void OnOpen() {}
    virtual void InitBtn() {}

    /// The close sequence, in order; OnClose follows the animation. An override of ClearMsg or OnClose calls the base.
    virtual void ClearMsg() { subscriptions_.Clear(); }
    virtual void OnPreClose() {}
    virtual void OnClose() { Owner().SetActive(false); }

    /// For InitCtrl. Clicks are ignored while the window fades out, so that a double tap never acts twice.
    Button& BindButton(std::string_view path, std::function<void()> action);

    /// For InitCtrl: the button plays the Click sound and closes the window.
    Button& BindClose(std::string_view path);

    void OnCreated() final;

    /// What InitMsg adds here is dropped when the window closes.
    Subscriptions subscriptions_;

private:
    friend class WindowMgr;

    void DoOpen();
    void DoClose();
    void PlayOpenAnim();
    void PlayCloseAnim();

    void AddClose();
    void AddMask();
    Object* AddBackdrop(std::string_view templateName, std::string name);
    [[nodiscard]] Tween ScaleTo(float scale);
    [[nodiscard]] Tween FadeTo(float alpha);
    void SetScale(float scale);

    Object* mask_ = nullptr;
    Tween animTW_;
    bool hasOpen_ = false;
};

/// What a window's class derives from.
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// Makes the window if need be, and never opens it.
    [[nodiscard]] static T& Instance() { return WindowMgr::Instance().Need<T>(); }

    [[nodiscard]] std::string_view WindowName() const final { return TypeName<T>(); }
};

} // namespace lapfield
