/*
 * Builds a controller from data, turning the names of states, parameters and targets into indices,
 * so that an Animator compares numbers while it runs. Load reads a YAML asset and hands it to
 * Read, which an Animator also calls directly for states written in its own fields. States are
 * read before transitions, because a transition resolves its state names at once.
 */
#include "engine/effects/AnimatorController.h"

#include "engine/Assets.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

namespace lapfield {
namespace {

using Controller = AnimatorController;

template <class Items, class Projection = std::identity>
int IndexOf(const Items& items, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(items, name, projection);
    return found == items.end() ? Controller::NONE : static_cast<int>(found - items.begin());
}

// Gives each distinct name one index. Names are appended and never moved, so indices handed out
// earlier stay valid, and tracks in different states that name the same object share a target.
int Intern(std::vector<std::string>& names, std::string_view name) {
    if (IndexOf(names, name) == Controller::NONE)
        names.emplace_back(name);
    return IndexOf(names, name);
}

// A missing key gives NONE silently, as it is optional for "next" and "from". A name that matches
// no state is reported as well.
int ReadStateName(const Controller& controller, Fields& fields, std::string_view key) {
    const Data* name = fields.Take(key);
    const int state = name ? controller.FindState(name->text) : Controller::NONE;
    if (name && state == Controller::NONE)
        name->Report(fmt::format("there is no state \"{}\"", name->text));
    return state;
}

Controller::Track ReadTrack(Controller& controller, const Data& data) {
    Controller::Track track;
    track.target = Intern(controller.targets, data.key == "self" ? "" : data.key);
    Fields fields(data);
    fields.Read("ease", track.ease);
    fields.Read("position", track.position);
    fields.Read("rotation", track.rotation);
    fields.Read("scale", track.scale);
    fields.Read("color", track.color);
    fields.Read("alpha", track.alpha);
    return track;
}

void ReadState(Controller& controller, const Data& data, Controller::State& state) {
    Fields fields(data);
    fields.Read("length", state.length);
    // Animator divides by the length, so it must stay above zero. At normal speed a state
    // therefore lasts at least one step.
    state.length = std::max(state.length, Time::DELTA);
    fields.Read("loop", state.loop);
    state.next = ReadStateName(controller, fields, "next");
    if (const Data* tracks = fields.Take("tracks")) {
        for (const Data& track : tracks->items)
            state.tracks.push_back(ReadTrack(controller, track));
    }
}

void ReadTransition(Controller& controller, const Data& data) {
    Controller::Transition transition;
    Fields fields(data);
    transition.from = ReadStateName(controller, fields, "from");
    transition.to = ReadStateName(controller, fields, "to");
    fields.Read("blend", transition.blend);
    std::string parameter;
    fields.Read("if", parameter);
    // The presence of "unless" makes the rule wait for false; "if" and "trigger" leave it waiting
    // for true. All three write the same variable, so if several are given, the last one read here
    // names the parameter.
    transition.value = !fields.Read("unless", parameter);
    transition.isTrigger = fields.Read("trigger", parameter);
    if (transition.to == Controller::NONE || parameter.empty()) {
        data.Report("a transition needs \"to\" and one of \"if\", \"unless\" and \"trigger\"");
        return;
    }
    // Interned after the check, so that a rejected rule leaves no parameter behind.
    transition.parameter = Intern(controller.parameters, parameter);
    controller.transitions.push_back(transition);
}

} // namespace

// Null when the YAML can't be read. The path is given without its extension.
std::unique_ptr<AnimatorController> AnimatorController::Load(Assets& assets, std::string_view path) {
    const std::optional<Data> root = assets.ReadYaml(fmt::format("{}.yaml", path));
    if (!root)
        return nullptr;
    auto controller = std::make_unique<AnimatorController>();
    Fields fields(*root);
    controller->Read(fields);
    return controller;
}

void AnimatorController::Read(Fields& fields) {
    if (const Data* list = fields.Take("states")) {
        // All names come first, for a state may lead to a later one.
        for (const Data& state : list->items)
            states.emplace_back().name = state.key;
        // Pairs states with items by index, which holds for a controller that had no states
        // before. The list must not grow in this loop, since ReadState holds a reference into it.
        for (std::size_t i = 0; i < states.size(); ++i)
            ReadState(*this, list->items[i], states[i]);
    }
    if (const Data* list = fields.Take("transitions")) {
        for (const Data& transition : list->items)
            ReadTransition(*this, transition);
    }
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

// Knows just the parameters that some accepted transition uses, for nothing else adds to the list.
int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

} // namespace lapfield
