// The lucky wheel: sells a spin for an ad or for diamonds, and turns until the pointer is on the prize that was drawn.
#pragma once

#include "features/wheel/SpinView.h"
#include "framework/ui/RowList.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnFrame() override;

private:
    /// While the wheel turns, the button only shows the tip.
    void BindWhenStill(std::string_view path, std::function<void()> action);
    void ShowTip();
    Routine CloseTip();

    void RefreshList();
    void RefreshAdBtn();

    void CheckSpinTarget(SpinInfo* segment);
    Tween RotateSpin(int index);
    void SetAngle(float angle);

    RowList<SpinView> itemViewList_;
    Object* spinTR_ = nullptr;
    Object* tipRT_ = nullptr;
    RoutineHandle coCloseTip_;
    Tween rotateTW_;
    int lastIndex_ = 0;    ///< The segment under the pointer once the wheel stands.
    float curTime_ = 0.0f; ///< Since the countdown was last written.
};

} // namespace lapfield
