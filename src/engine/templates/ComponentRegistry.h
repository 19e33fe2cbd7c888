// The component classes that templates may name.
#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace lapfield {

class ComponentRegistry {
public:
    /// Starts out with the engine's own components.
    ComponentRegistry();

    template <class T>
    void Add() {
        factories_.emplace(TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    /// Null for a name that was never added.
    [[nodiscard]] std::unique_ptr<Component> Make(std::string_view className) const;

private:
    StringMap<std::unique_ptr<Component> (*)()> factories_;
};

} // namespace lapfield
