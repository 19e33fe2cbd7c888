// Opens and closes the windows. Each is made once, from "ui/Win_<class name>", and kept for the whole run.
#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class BaseWindow;

class WindowMgr : public Singleton<WindowMgr> {
public:
    template <class T>
    void OpenWindow() {
        OpenWindow(TypeName<T>());
    }

    template <class T>
    void CloseWindow() {
        CloseWindow(TypeName<T>());
    }

    /// Does not make the window.
    template <class T>
    [[nodiscard]] bool IsOpen() const {
        return IsOpen(TypeName<T>());
    }
    [[nodiscard]] bool IsOpen(std::string_view winName) const;

    /// On top of its layer. Nothing happens to a window that is open already.
    void OpenWindow(std::string_view winName);
    void CloseWindow(std::string_view winName);
    void CloseGroupWindow(int group);

    /// Made hidden on the first request. Null, for good, when its template is missing or broken.
    BaseWindow* GetWindow(std::string_view name);

    /// The window of that class or, where it cannot be made, a stand-in that is never shown.
    template <class T>
    [[nodiscard]] T& Need();

    /// The names of the open windows, in the order they were opened.
    [[nodiscard]] const std::vector<std::string>& OpenList() const { return openList_; }

private:
    [[nodiscard]] BaseWindow* GetWindowOrReport(std::string_view name);
    [[nodiscard]] static BaseWindow* InstantiateWin(std::string_view winName);
    [[nodiscard]] static Object& MakeStandIn(std::string_view winName);

    /// Showing an object for the first time is what creates its components.
    static void CreateHidden(Object& window);

    StringMap<BaseWindow*> allList_;
    StringMap<BaseWindow*> standIns_;
    std::vector<std::string> openList_;
};

template <class T>
T& WindowMgr::Need() {
    if (BaseWindow* window = GetWindow(TypeName<T>()))
        return static_cast<T&>(*window);
    BaseWindow*& standIn = standIns_[std::string(TypeName<T>())];
    if (!standIn) {
        Object& object = MakeStandIn(TypeName<T>());
        standIn = &object.Add<T>();
        CreateHidden(object);
    }
    return static_cast<T&>(*standIn);
}

} // namespace lapfield
