/*
 * Keeps one root with the window canvases alive across scene loads. WindowMgr hands it each new
 * window to place, and HideWhenCovered asks it in each frame whether a window is covered. Both
 * rely on the order of the children being the order of drawing.
 */
#include "framework/windows/UIRootTwoD.h"

#include "engine/templates/Fields.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {
namespace {

// In the order of WindowType, whose value is the index into canvases_.
constexpr std::array CANVAS_FIELDS{"normalCanvas", "modalCanvas", "tipCanvas", "systemCanvas"};

} // namespace

void UIRootTwoD::SortWindow(Object& window, WindowType winType) const {
    // Without a canvas for its layer, the window stays where it is.
    if (Object* canvas = canvases_[static_cast<std::size_t>(winType)])
        window.SetParent(canvas, Keep::Local);
}

bool UIRootTwoD::IsCovered(const Object& window) const {
    bool isAbove = false; // Past `window`, in the order in which the canvases and their windows are drawn.
    for (int c = 0; c < Owner().ChildCount(); ++c) {
        const Object& canvas = Owner().Child(c);
        for (int w = 0; w < canvas.ChildCount(); ++w) {
            const Object* other = &canvas.Child(w);
            const auto* base = other->Get<BaseWindow>();
            // Windows met before this one are drawn beneath it, so their masks do not count.
            if (other == &window)
                isAbove = true;
            else if (isAbove && base && base->HasOpen() && base->Info().mask)
                return true;
        }
    }
    return false;
}

void UIRootTwoD::Load(Fields& fields) {
    for (std::size_t i = 0; i < canvases_.size(); ++i)
        fields.Read(CANVAS_FIELDS[i], canvases_[i]);
    fields.Read("effectCanvas", effectCanvas_);
}

void UIRootTwoD::OnCreated() {
    // A root other than the registered instance logs an error and destroys itself, leaving the
    // effect root as it was.
    if (&Instance() == this) {
        Engine::Get().GetScene().KeepAcrossLoads(Owner());
        if (effectCanvas_)
            ParticleMgr::Instance().SetEffectRoot(*effectCanvas_);
        return;
    }
    Log::Error(" UIRoot2D Already Awaked !!! ");
    Owner().Destroy();
}

} // namespace lapfield
