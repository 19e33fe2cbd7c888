// The halves of the screen: a tap on the left hurries the passengers, one on the right the cars.
#pragma once

namespace lapfield {

enum class ClickType { Left, Right, None };

} // namespace lapfield
