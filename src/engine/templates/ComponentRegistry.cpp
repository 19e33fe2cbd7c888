#include "engine/templates/ComponentRegistry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace lapfield {

ComponentRegistry::ComponentRegistry() {
    Add<Button>();
    Add<Canvas>();
    Add<CanvasGroup>();
    Add<EventTrigger>();
    Add<GridLayoutGroup>();
    Add<InputBlocker>();
    Add<ScrollRect>();
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view className) const {
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

} // namespace lapfield
