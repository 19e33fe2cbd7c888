/*
 * Advances a state clock by one step at a time and turns it into weighted poses when the scene is
 * drawn. Load binds a controller and resolves its target paths to objects. SetBool and Enter raise
 * hasNews_, and the next OnAnimate lowers it, tries the transitions, then moves the fade and the
 * clock. Every change of state goes through Enter, which keeps the old cursor for fading. Apply
 * changes none of this; it samples the two cursors into the ScenePose.
 */
#include "engine/effects/Animator.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/AnimatorController.h"
#include "engine/effects/ScenePose.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace lapfield {
namespace {

constexpr int NONE = AnimatorController::NONE;

} // namespace

void Animator::SetBool(std::string_view name, bool value) {
    const int parameter = controller_ ? controller_->FindParameter(name) : NONE;
    // Setting a value that already holds raises no news, so the transitions aren't searched again
    // for nothing.
    if (parameter == NONE || parameters_[parameter] == value)
        return;
    parameters_[parameter] = value;
    hasNews_ = true;
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const int index = controller_ ? controller_->FindState(state) : NONE;
    if (index == NONE) {
        Log::Error("The animator of {} has no state \"{}\"", Owner().Path(), state);
        return;
    }
    // Enter resets the clock to 0, so the requested fraction has to be written after it.
    Enter(index, 0.0f);
    current_.time = normalisedTime;
}

std::string_view Animator::StateName() const {
    return controller_ ? controller_->states[current_.state].name : std::string_view();
}

void Animator::Apply(ScenePose& pose) const {
    if (!controller_)
        return;
    // The two weights sum to 1. At a fading weight of 0.25, an old offset of 4 contributes 1 and a
    // new one of 8 contributes 6.
    if (fadingWeight_ > 0.0f)
        Apply(pose, fading_, fadingWeight_);
    Apply(pose, current_, 1.0f - fadingWeight_);
}

void Animator::Load(Fields& fields) {
    fields.Read("speed", speed_);
    fields.Read("start", start_);
    current_.time = start_;

    const AnimatorController* controller = nullptr;
    if (const Data* path = fields.Take("controller")) {
        controller = Engine::Get().GetAssets().Get<AnimatorController>(path->text);
    } else {
        ownController_ = std::make_shared<AnimatorController>();
        ownController_->Read(fields);
        controller = ownController_.get();
    }
    // controller_ is still null on this way out, which is what the other methods test before they
    // index states.
    if (!controller || controller->states.empty()) {
        fields.Source().Report("an animator needs states, or a controller that has some");
        return;
    }

    controller_ = controller;
    parameters_.resize(controller->parameters.size());
    for (const std::string& path : controller->targets) {
        // A path without an object still takes its slot, because Track::target indexes this list
        // and the controller's targets alike.
        if (!targets_.emplace_back(Owner().Find(path)))
            fields.Source().Report(fmt::format("there is no object \"{}\" to animate", path));
    }
}

void Animator::OnAnimate() {
    if (!controller_)
        return;
    // The flag is lowered before the search, since Enter may raise it again for the next step.
    if (std::exchange(hasNews_, false))
        FollowTransitions();

    // Taken after the transitions, which may have changed the current state.
    const AnimatorController::State& state = controller_->states[current_.state];
    fadingWeight_ = std::max(fadingWeight_ - fadeRate_ * Time::DELTA, 0.0f);
    current_.time += speed_ * Time::DELTA / state.length;
    if (current_.time < 1.0f)
        return;
    // A loop keeps what it overran: 1.25 goes on at 0.25. An infinite time has no fraction to keep
    // and restarts at 0.
    if (state.loop)
        current_.time = std::isfinite(current_.time) ? current_.time - std::floor(current_.time) : 0.0f;
    else if (state.next != NONE)
        Enter(state.next, 0.0f);
    else
        current_.time = 1.0f;
}

// The next activation begins in the first state at the configured fraction. Parameters keep their
// values.
void Animator::OnDisabled() {
    Play();
    current_.time = start_;
}

void Animator::Enter(int state, float blendSeconds) {
    // The outgoing cursor stands still while it fades, as OnAnimate advances current_ alone. One
    // fade exists at a time, so entering again midway replaces the older pose. A blend of 0.5
    // seconds gives a rate of 2, which leaves a weight of 0.5 after 0.25 seconds.
    fading_ = std::exchange(current_, {state, 0.0f});
    fadingWeight_ = blendSeconds > 0.0f ? 1.0f : 0.0f;
    fadeRate_ = blendSeconds > 0.0f ? 1.0f / blendSeconds : 0.0f;
    hasNews_ = true;
}

// The first matching transition in the controller's order wins, and one step takes at most one. A
// chain continues in the next step, because Enter raises hasNews_.
void Animator::FollowTransitions() {
    const auto& transitions = controller_->transitions;
    const auto due = std::ranges::find_if(transitions, [this](const AnimatorController::Transition& each) {
        // A rule from any state must not lead to the current one unless it is a trigger. Otherwise
        // a bool that stays set would restart its state on every step.
        const bool leadsOn =
            each.from == NONE ? each.isTrigger || each.to != current_.state : each.from == current_.state;
        return leadsOn && parameters_[each.parameter] == each.value;
    });
    if (due != transitions.end())
        Enter(due->to, due->blend);
    // Triggers are cleared whether or not one was taken, so none waits for a later state.
    for (const AnimatorController::Transition& each : transitions) {
        if (each.isTrigger)
            parameters_[each.parameter] = false;
    }
}

void Animator::Apply(ScenePose& pose, Cursor cursor, float weight) const {
    for (const AnimatorController::Track& track : controller_->states[cursor.state].tracks) {
        Object* target = targets_[track.target].Get();
        if (!target)
            continue;
        const auto sample = [&](const auto& keys, auto neutral) { return keys.At(cursor.time, neutral, track.ease); };
        // Offsets shrink towards 0 but scale towards 1, its neutral value: a scale of 3 at weight
        // 0.25 becomes 1.5.
        pose.Move(*target, sample(track.position, Vec3(0.0f)) * weight, sample(track.rotation, Vec3(0.0f)) * weight,
                  glm::mix(Vec3(1.0f), sample(track.scale, Vec3(1.0f)), weight));
        Color tint = sample(track.color, Color());
        tint.a *= sample(track.alpha, 1.0f);
        // A track that leaves the colour neutral adds no tint at all.
        if (tint != Color())
            pose.Tint(*target, Color::Mix(Color(), tint, weight));
    }
}

} // namespace lapfield
