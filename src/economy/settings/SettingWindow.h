// The settings page and, once it is on offer, the daily sign-in as a second tab.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SignProxy;

enum class SettingType { Setting, Sign };

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
public:
    /// The sign-in is switched on, and the tutorial has come as far as the collection cars.
    [[nodiscard]] static bool HasSignIn();

protected:
    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Refresh();
    void Choose(SettingType settingType);
    void RefreshRate();

    SignProxy* signProxy_ = nullptr;
};

} // namespace lapfield
