/*
 * Owns the engine's systems and runs them in a fixed order, once per step. Changes to the store
 * gather in memory during a step and are committed at intervals, or flushed on a pause or on
 * quitting. The accessors hand out references into Systems, which stay good only as long as the
 * engine does.
 */
#include "engine/Engine.h"

#include "engine/Assets.h"
#include "engine/Store.h"
#include "engine/core/Inbox.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

#include <cassert>

namespace lapfield {
namespace {

// Half a second of steps: at 60 a second, a commit falls on frames 30, 60, 90 and so on.
constexpr int STEPS_PER_COMMIT = Time::STEPS_PER_SECOND / 2;

} // namespace

/// In the order they depend on each other, so that each is freed before what it refers to.
struct Engine::Systems {
    Systems(const EngineConfig& config, const Device& theDevice)
        : device(theDevice), assets(config.assetFolders), store(theDevice.save) {}

    Device device;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    Assets assets;
    Store store;
    ComponentRegistry registry;
    Scene scene;
    Input input;
    TweenRunner tweens;
    RoutineRunner routines;
};

std::int64_t Time::Frame() {
    return Engine::Get().Frame();
}

Engine::Engine(const EngineConfig& config, const Device& device)
    : systems_(std::make_unique<Systems>(config, device)), screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight) {
    assert(!current_);
    // Set after the systems are built, so their constructors cannot use Engine::Get().
    current_ = this;
    Random::Seed(config.seed);
}

Engine::~Engine() {
    // Destructors that run here still pass the check in Get(), as current_ is cleared afterwards.
    // They must not use the accessors, though: reset() empties systems_ before it deletes the old
    // object.
    systems_.reset();
    current_ = nullptr;
}

void Engine::Step() {
    // Counted first, so the first step runs as frame 1 and posted work already sees the new
    // number.
    ++frame_;
    systems_->inbox->RunAll();
    systems_->input.Step();
    systems_->scene.StartComponents();
    systems_->scene.StepComponents();
    systems_->routines.Step();
    systems_->tweens.Step();
    systems_->scene.AnimateComponents();
    // Comes after everything that steps or animates, so that an object destroyed during the step
    // stays in memory until then.
    systems_->scene.FreeDestroyed();
    if (frame_ % STEPS_PER_COMMIT == 0)
        systems_->store.Commit();
}

void Engine::Notify(AppEvent event) {
    // Listeners go first, so that what they write to the store in response is part of the flush
    // below.
    onAppEvent.Emit(event);
    if (event == AppEvent::Pause || event == AppEvent::Quit)
        systems_->store.Flush();
}

void Engine::SetScreenSize(int width, int height) {
    // The new size is stored before the canvases refit, so that they can read it from the engine.
    screenWidth_ = width;
    screenHeight_ = height;
    for (Canvas* canvas : systems_->scene.Root().GetInChildren<Canvas>())
        canvas->FitScreen();
}

const Device& Engine::GetDevice() const {
    return systems_->device;
}

Assets& Engine::GetAssets() {
    return systems_->assets;
}

Store& Engine::GetStore() {
    return systems_->store;
}

Scene& Engine::GetScene() {
    return systems_->scene;
}

Input& Engine::GetInput() {
    return systems_->input;
}

ComponentRegistry& Engine::Registry() {
    return systems_->registry;
}

RoutineRunner& Engine::Routines() {
    return systems_->routines;
}

TweenRunner& Engine::Tweens() {
    return systems_->tweens;
}

std::shared_ptr<Inbox> Engine::GetInbox() const {
    return systems_->inbox;
}

} // namespace lapfield
