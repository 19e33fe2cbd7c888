// A fixture with a bare engine on a fake device: no scene is loaded and no manager is set up.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "playtest/TempFolder.h"
#include "support/FakeDevice.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace lapfield {

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts a new engine, with new singletons, on what the old one had stored.
    void Restart();

    void Step(int count = 1);
    void Wait(float seconds);

    /// Instantiates a template given as text.
    Object& Build(std::string_view yaml, Object* parent = nullptr);

    LogWatch log;
    FakeDevice device;
    TempFolder assets; ///< A file written here hides the shipped one of its name.
    std::optional<Engine> engine;

private:
    void Start();
    void Stop();

    int builtCount_ = 0;
};

} // namespace lapfield
