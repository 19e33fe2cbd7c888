/*
 * Reads the settings that BaseWindow and WindowMgr consult from the template. The strings are the
 * template's own field names, so a renamed one no longer matches.
 */
#include "framework/windows/WindowInfo.h"

#include "engine/templates/Fields.h"

namespace lapfield {

void WindowInfo::Load(Fields& fields) {
    fields.Read("windowType", windowType);
    fields.Read("animType", animType);
    fields.Read("closeAnim", closeAnim);
    fields.Read("animTime", animTime);
    fields.Read("closeOnEmpty", closeOnEmpty);
    fields.Read("mask", mask);
    fields.Read("defaultPos", defaultPos);
    fields.Read("openPos", openPos);
    fields.Read("group", group);
}

} // namespace lapfield
