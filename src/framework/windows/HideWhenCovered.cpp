/*
 * Finds the window it belongs to once, then sets its group's alpha in each frame by whether that
 * window is covered.
 */
#include "framework/windows/HideWhenCovered.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/util/Util.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/UIRootTwoD.h"

namespace lapfield {

void HideWhenCovered::OnCreated() {
    for (Object* above = Owner().Parent(); above && !window_; above = above->Parent())
        window_ = above->Get<BaseWindow>();
    // Outside a window both pointers stay null, and OnFrame does nothing.
    if (window_)
        group_ = &Util::AddMissingComponent<CanvasGroup>(Owner());
}

void HideWhenCovered::OnFrame() {
    if (window_)
        group_->alpha = UIRootTwoD::Instance().IsCovered(window_->Owner()) ? 0.0f : 1.0f;
}

} // namespace lapfield
