/*
 * Keeps the object tree under one root, swaps the loaded scene below it, and drives the components
 * that want per-frame calls. Such a component is queued once in enlisted_, moves to stepped_ when
 * StartComponents reaches it, and is then called by StepComponents and AnimateComponents, which
 * skip it until it has started. AnimateComponents also prunes stepped_. Both lists hold handles,
 * which are tested before use because a component may be gone by its turn.
 */
#include "engine/scene/Scene.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"

namespace lapfield {
namespace {

// Searches depth first, an object before its children, and gives null when nothing matches.
Object* FindTagged(Object& object, std::string_view tag) {
    if (object.Tag() == tag)
        return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindTagged(object.Child(i), tag))
            return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene() {
    root_.shown_ = true;
    root_.layer_ = Layer::Scene;
}

void Scene::Load(std::string_view name) {
    const Template* source = Engine::Get().GetAssets().Get<Template>(fmt::format("Scenes/{}", name));
    if (!source) {
        Log::Error("Cannot load the scene \"{}\"", name);
        return;
    }
    // The old scene goes only after the new template was found, so a failed load leaves it in
    // place.
    if (loaded_)
        loaded_->Destroy();
    loaded_ = &Object::Instantiate(*source);
}

Object* Scene::FindWithTag(std::string_view tag) {
    return FindTagged(root_, tag);
}

void Scene::StartComponents() {
    // Those that a start makes live are started in the same step.
    while (!enlisted_.empty()) {
        // Taking the whole batch out first lets OnStarted enlist more components without
        // disturbing this loop; the outer loop then picks those up.
        for (const Handle<Component>& component : std::exchange(enlisted_, {})) {
            if (!component)
                continue;
            stepped_.push_back(component);
            // A hidden component keeps started_ false, so its OnStarted is still to come; exchange
            // makes sure that it runs only once.
            if (component->live_ && !std::exchange(component->started_, true))
                component->OnStarted();
        }
    }
}

// A component enlisted during OnFrame goes to enlisted_, so stepped_ does not grow under the loop.
void Scene::StepComponents() {
    for (const Handle<Component>& handle : stepped_) {
        Component* component = handle.Get();
        if (component && component->live_ && component->started_ && component->wantsFrames_)
            component->OnFrame();
    }
}

void Scene::AnimateComponents() {
    for (const Handle<Component>& handle : stepped_) {
        Component* component = handle.Get();
        if (component && component->live_ && component->started_ && component->wantsAnimation_)
            component->OnAnimate();
    }
    std::erase_if(stepped_, [this](const Handle<Component>& component) {
        if (!component)
            return true;
        // A component that is hidden or wants no more calls leaves the list, and listed_ is
        // cleared so that Enlist can take it again.
        const bool busy = component->live_ && (component->wantsFrames_ || component->wantsAnimation_);
        if (busy && !component->started_) // It was hidden when its turn to start came.
            enlisted_.push_back(component);
        component->listed_ = busy;
        return !busy || !component->started_;
    });
}

// The list owns its objects, so they stay in memory until this call.
void Scene::FreeDestroyed() {
    destroyed_.clear();
}

// An idle component is not marked as listed, so a later call can still add it once it wants frames
// or animation.
void Scene::Enlist(Component& component) {
    const bool idle = !component.wantsFrames_ && !component.wantsAnimation_;
    if (!idle && !std::exchange(component.listed_, true))
        enlisted_.emplace_back(&component);
}

} // namespace lapfield
