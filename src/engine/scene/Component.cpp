/*
 * Works out which hooks a component is due from its enabled flag and its owner's shown state, and
 * ties its routines to the time the owner is shown.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace lapfield {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        Sync();
}

RoutineHandle Component::StartRoutine(Routine routine, CallSite where) {
    if (!owner_->IsShown())
        return {};
    return Engine::Get().Routines().Start(std::move(routine), whileShown_.Life(), where);
}

void Component::Sync() {
    // The flags change before their hooks run, so a hook that leads back into Sync does not run
    // twice.
    if (owner_->IsShown() && !std::exchange(created_, true))
        OnCreated();
    if (!owner_->IsShown())
        whileShown_.EndLife();

    // Asked again here, because OnCreated may have hidden the owner.
    const bool live = enabled_ && owner_->IsShown();
    if (std::exchange(live_, live) == live)
        return;
    if (live) {
        Engine::Get().GetScene().Enlist(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}

} // namespace lapfield
