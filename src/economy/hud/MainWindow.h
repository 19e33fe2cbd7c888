// The screen of play. It hosts the HUD's parts, and turns the touches that miss them into the Ctrl messages.
#pragma once

#include "economy/hud/HudPart.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class MainWindow : public BaseWindowWrapper<MainWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnClose() override;
    void OnFrame() override;

private:
    void OnCreateClickEffect(const Vec2& position);
    void OnCreateAutoClickEffect(Object* button);

    Object* psSpeed_ = nullptr;
    Object* psGold_ = nullptr;
    Object* clickRoot_ = nullptr;
    HudParts parts_;
};

} // namespace lapfield
