// The tree of all objects, and the stepping of their components.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace lapfield {

class Scene {
public:
    Scene();

    /// The unnamed parent of the objects at the top of the tree. Its transform is never changed.
    [[nodiscard]] Object& Root() { return root_; }

    /// Replaces the scene loaded before with the template "Scenes/<name>".
    void Load(std::string_view name);

    /// Takes an object out of the loaded scene, so that the next Load leaves it alone.
    void KeepAcrossLoads(Object& object) { object.SetParent(&root_, Keep::World); }

    /// The first object with that tag, hidden or not.
    [[nodiscard]] Object* FindWithTag(std::string_view tag);

    void StartComponents();
    void StepComponents();
    void AnimateComponents();
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);

    Object root_{""};
    Handle<Object> loaded_;
    std::vector<Handle<Component>> enlisted_;
    std::vector<Handle<Component>> stepped_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    /// By object path and what it lacks. Every object made from a broken template lacks the same, and a template does
    /// not change while the game runs, so each pooled passenger or car would otherwise log it again.
    Log::Latch missing_;
};

} // namespace lapfield
