/*
 * Keeps a part's click handlers among the subscriptions that closing drops, so each OnOpen has to
 * connect them again, and passes the lifecycle calls on to hosted parts.
 */
#include "economy/hud/HudPart.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

#include <utility>

namespace lapfield {

void HudPart::OnClick(std::string_view buttonPath, std::function<void()> action) {
    subscriptions_.Connect(Owner().Need<Button>(buttonPath).onClick, std::move(action));
}

void HudParts::Init(std::vector<HudPart*> parts) {
    parts_ = std::move(parts);
    for (HudPart* part : parts_)
        part->Init();
}

void HudParts::OnOpen() const {
    for (HudPart* part : parts_)
        part->OnOpen();
}

void HudParts::OnClose() const {
    for (HudPart* part : parts_)
        part->OnClose();
}

} // namespace lapfield
