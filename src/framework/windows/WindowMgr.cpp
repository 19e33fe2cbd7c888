/*
 * Finds windows by class name, makes them on first request and keeps the list of open ones.
 * Opening closes the window's group, enters the name and then runs DoOpen; closing removes the
 * name and then runs DoClose. Hooks in those calls may open or close windows themselves, so the
 * state is settled before each call.
 */
#include "framework/windows/WindowMgr.h"

#include "framework/storage/LocalAssetMgr.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/UIRootTwoD.h"

#include <algorithm>

namespace lapfield {

bool WindowMgr::IsOpen(std::string_view winName) const {
    return std::ranges::find(openList_, winName) != openList_.end();
}

void WindowMgr::OpenWindow(std::string_view winName) {
    BaseWindow* window = GetWindowOrReport(winName);
    if (!window || window->HasOpen())
        return;
    if (const int group = window->Info().group; group != 0)
        CloseGroupWindow(group);
    if (window->HasOpen()) // A window that was closed just now may have opened it.
        return;
    // Entered before DoOpen: a window that closes itself in OnOpen would otherwise be listed after
    // it had closed.
    openList_.emplace_back(winName);
    window->Owner().SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view winName) {
    BaseWindow* window = GetWindowOrReport(winName);
    if (!window || !window->HasOpen())
        return;
    // Compares with the window's own name, since `winName` may view a string inside this list.
    std::erase(openList_, window->WindowName());
    window->DoClose();
}

void WindowMgr::CloseGroupWindow(int group) {
    // Loops over a copy, because CloseWindow erases from the list.
    for (const std::string& name : std::vector(openList_)) {
        if (allList_.at(name)->Info().group == group)
            CloseWindow(name);
    }
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    if (const auto known = allList_.find(name); known != allList_.end())
        return known->second;
    // Entered first, so that a window that is asked for while it is being made is not made twice.
    BaseWindow*& entry = allList_[std::string(name)];
    // Until this returns, a nested request for the same name gets null. A failure stays stored as
    // null, so the template is not loaded again.
    entry = InstantiateWin(name);
    return entry;
}

BaseWindow* WindowMgr::GetWindowOrReport(std::string_view name) {
    BaseWindow* window = GetWindow(name);
    if (!window)
        Log::Error("open window fail window is null {}", name);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
    const Template* source = LocalAssetMgr::Instance().Load_UI(winName);
    if (!source) {
        Log::Error("无法获得窗口{}资源！", winName);
        return nullptr;
    }
    Object& object = Object::Instantiate(*source);
    object.SetName(fmt::format("Win_{}", winName));
    // Has to come before the lookup below, which finds no component until the object has been
    // shown.
    CreateHidden(object);
    auto* window = object.Get<BaseWindow>();
    // The name check is what lets Need cast the window to its class.
    if (!window || window->WindowName() != winName) {
        Log::Error("预制上没有挂对应的脚本:{}", winName);
        return nullptr;
    }
    UIRootTwoD::Instance().SortWindow(object, window->Info().windowType);
    return window;
}

Object& WindowMgr::MakeStandIn(std::string_view winName) {
    Object& object = Object::Create(fmt::format("StandIn_{}", winName));
    // Inactive from the start, so that Need can add the window's class before CreateHidden shows
    // the object.
    object.SetActive(false);
    // Info() needs this component; its defaults ask for no mask and no closing backdrop.
    object.Add<WindowInfo>();
    return object;
}

void WindowMgr::CreateHidden(Object& window) {
    window.SetActive(true);
    window.SetActive(false);
}

} // namespace lapfield
