// The showroom's HUD: the ways to get a new car, and the way back to play.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SkinWindow : public BaseWindowWrapper<SkinWindow> {
public:
    /// The share of the screen's height, from its bottom edge, that the tray of buttons hides.
    [[nodiscard]] float CoveredBelow() const;

protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnClose() override;

private:
    /// `time` is the wait for the next free car, in seconds.
    void Refresh(float time);
    void RefreshDiamond();
    void RefreshBack();

    void OnBtnBackClick();
    void OnBtnNewCarClick();

    Button* btnBack_ = nullptr;
    Button* btnNewCar_ = nullptr;
    Button* btnDiamond_ = nullptr;
    Object* handRT_ = nullptr;
};

} // namespace lapfield
