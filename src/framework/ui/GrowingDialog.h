// Lets a dialog that scrolls a list of rows take the extra height of a screen longer than the phone it is laid out for.
#pragma once

namespace lapfield {

class Object;

/// The dialog's frame holds the scroll view "SR", which stretches with it, and the view's "content" has a grid.
class GrowingDialog {
public:
    /// For InitCtrl, while the frame has its template's height.
    void Bind(Object& frame);

    /// For OnOpen, once the rows are shown. The frame grows by as much as the canvas is taller than the phone's, but no
    /// more than it takes to show every row; short of that, the list shows as many whole rows as fit. It never becomes
    /// shorter than its template. Gives how much taller than that it is, in canvas units.
    float Fit();

private:
    Object* frame_ = nullptr;
    float templateHeight_ = 0.0f;
    float templateSize_ = 0.0f; ///< What its layout adds to the height between its anchors.
    float aroundList_ = 0.0f;   ///< How much taller the frame is than its scroll view.
};

} // namespace lapfield
