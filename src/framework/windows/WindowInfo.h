// What a window's template says about it: its layer, its group, its backdrop and its animations.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

/// The four canvases, each drawn over the one before.
enum class WindowType { Normal, Modal, Tips, System };

enum class OpenAnimType { None, Position, Scale, Alpha, ScaleAndAlpha, Custom };
enum class CloseAnimType { None, Position, Scale, Alpha, ScaleAndAlpha, Custom };

class WindowInfo : public Component {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType animType = OpenAnimType::None;
    CloseAnimType closeAnim = CloseAnimType::None;
    float animTime = 0.3f;
    bool closeOnEmpty = false; ///< A tap beside the content closes the window.
    bool mask = false;         ///< Dims and blocks what lies behind.

    /// The Position animation moves from the first to the second.
    Vec3 defaultPos{0.0f};
    Vec3 openPos{0.0f};

    /// From 0 to 4. Opening a window closes the others of its group, unless that is 0.
    int group = 0;

protected:
    void Load(Fields& fields) override;
};

} // namespace lapfield
