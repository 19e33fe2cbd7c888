/*
 * Runs an engine on the fake device and moves its time by hand, one clock step per engine step.
 */
#include "support/EngineTest.h"

#include "app/GameComponents.h"
#include "engine/Assets.h"
#include "engine/Store.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "framework/core/Singleton.h"
#include "platform/GameFolders.h"

#include <cmath>

namespace lapfield {

EngineTest::EngineTest() {
    Start();
}

EngineTest::~EngineTest() {
    Stop();
}

void EngineTest::Restart() {
    // Hands unsaved values to the device, which outlives the engine and gives them to the next
    // one.
    engine->GetStore().Flush();
    Stop();
    Start();
}

void EngineTest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        device.clock.Step();
        engine->Step();
    }
}

void EngineTest::Wait(float seconds) {
    // Rounded, because a float product can fall just below the whole number of steps.
    Step(static_cast<int>(std::lround(seconds * Time::STEPS_PER_SECOND)));
}

Object& EngineTest::Build(std::string_view yaml, Object* parent) {
    const std::string name = fmt::format("Built{}", ++builtCount_);
    assets.Write(name + ".yaml", yaml);
    const Template* source = engine->GetAssets().Get<Template>(name);
    // Text that yields no template still gives an empty object, so the reference is always valid.
    return source ? Object::Instantiate(*source, parent) : Object::Create(name, parent);
}

void EngineTest::Start() {
    engine.emplace(EngineConfig{.assetFolders = {assets.Path(), FindAssetFolder()}}, device.AsDevice());
    RegisterGameComponents(engine->Registry());
}

void EngineTest::Stop() {
    // The singletons go first, while the engine still exists.
    Singletons::TearDown();
    engine.reset();
}

} // namespace lapfield
