// The description of an object tree, read from YAML with its includes and overrides resolved. See docs/assets.md.
#pragma once

#include "engine/templates/Data.h"

namespace lapfield {

class Assets;

struct Template {
    /// For `Assets::Get<Template>`.
    [[nodiscard]] static std::unique_ptr<Template> Load(Assets& assets, std::string_view path);

    std::string name;
    Data properties;              ///< A map of the object's own values, such as position.
    std::vector<Data> components; ///< One map of fields each, keyed by the class name.
    std::vector<Template> children;
};

} // namespace lapfield
