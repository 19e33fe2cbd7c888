// A behaviour attached to an object, with the hooks that the engine calls.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"

namespace lapfield {

class Fields;
class Object;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    [[nodiscard]] Object& Owner() const {
        LAPFIELD_ASSERT(owner_ != nullptr);
        return *owner_;
    }

    /// A disabled component gets no hooks but OnCreated, is not drawn and takes no input.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return enabled_; }

    /// Enabled, on a shown object.
    [[nodiscard]] bool IsLive() const { return live_; }

    /// Runs the first step at once. The routine ends when the object is hidden, and does not start on a hidden one.
    RoutineHandle StartRoutine(Routine routine, CallSite where = CallSite::Here());

protected:
    /// Reads the template's values. Every object and component of the template exists by now; no hook has run.
    virtual void Load(Fields& /*fields*/) {}

    /// Once, when the object is shown for the first time; children before their parent.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, in the first step that finds the component live.
    virtual void OnStarted() {}

    /// Every step while live. The default takes the component off the list, so an override must not call it.
    virtual void OnFrame() { wantsFrames_ = false; }

    /// Like OnFrame, but after routines and tweens have moved things: for animators, particles and trails.
    virtual void OnAnimate() { wantsAnimation_ = false; }
    virtual void OnDisabled() {}

private:
    friend class Object;
    friend class Scene;

    /// Runs whichever hooks are due after the object was shown or hidden, or the component switched.
    void Sync();

    Object* owner_ = nullptr;
    Tracked whileShown_;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool wantsFrames_ = true;
    bool wantsAnimation_ = true;
};

} // namespace lapfield
