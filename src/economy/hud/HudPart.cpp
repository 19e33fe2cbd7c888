#include "economy/hud/HudPart.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace lapfield {

void HudPart::OnClick(std::string_view buttonPath, std::function<void()> action) {
    subscriptions_.Connect(Owner().Need<Button>(buttonPath).onClick, std::move(action));
}

} // namespace lapfield
