/*
 * Paints a tab's image and its title in opposite colours from a single flag.
 */
#include "framework/ui/Tab.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

// Eight digits, the last two being the alpha, here fully opaque.
constexpr const char* WHITE = "FFFFFFFF";
constexpr const char* CORAL = "EF636AFF";

} // namespace

void ColorTab(Object& tab, bool isChosen) {
    tab.Need<Image>().color = ToolMgr::HexToColor(isChosen ? WHITE : CORAL);
    tab.Need<Text>("txtTitle").color = ToolMgr::HexToColor(isChosen ? CORAL : WHITE);
}

} // namespace lapfield
