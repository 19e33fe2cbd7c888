// The look of a window's tabs.
#pragma once

namespace lapfield {

class Object;

/// The chosen tab is white with a coral title, and any other the reverse. `tab` is made from "ui/Templates/Tab".
void ColorTab(Object& tab, bool isChosen);

} // namespace lapfield
