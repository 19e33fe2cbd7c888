// Sizes a dialog that scrolls a list of rows to end on a whole row, taking the extra height of a screen longer than the
// phone it is laid out for.
#pragma once

namespace lapfield {

class Object;

/// The dialog's frame holds the scroll view "SR", which stretches with it, and the view's "content" has a grid.
class GrowingDialog {
public:
    /// For InitCtrl, while the frame has its template's height.
    void Bind(Object& frame);

    /// For OnOpen, once the rows are shown. The list shows whole rows: as many as its template's height, and as much
    /// more as the canvas is taller than the phone's, hold to the nearest row, within the screen. Gives how much taller
    /// than its template the frame is, in canvas units; less than nothing where it shrinks to end on a whole row.
    float Fit();

private:
    Object* frame_ = nullptr;
    float templateHeight_ = 0.0f;
    float templateSize_ = 0.0f; ///< What its layout adds to the height between its anchors.
    float aroundList_ = 0.0f;   ///< How much taller the frame is than its scroll view.
};

} // namespace lapfield
