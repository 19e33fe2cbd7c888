/*
 * Checks what the engine does over time: routines that wait, tweens that move objects, and work
 * handed over from another thread. Step and Wait advance the engine, and results are read between
 * those calls, so the expected numbers depend on how many steps were made. Routines are started
 * through a component, whose object must stay shown for them to go on.
 */
#include "engine/core/Inbox.h"
#include "engine/core/Time.h"
#include "engine/timing/Tween.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace lapfield {
namespace {

using TimingTest = EngineTest;
using Frames = std::vector<std::int64_t>;
using testing::ElementsAre;

Routine Pause(float seconds) {
    co_await Seconds{seconds};
}

// Records the frame number at the start and after each wait: a frame, a time span, and another
// routine that is awaited through its handle.
Routine EveryKindOfWait(Component* host, Frames* frames) {
    frames->push_back(Time::Frame());
    co_await NextFrame{};
    frames->push_back(Time::Frame());
    co_await Seconds{0.1f};
    frames->push_back(Time::Frame());
    co_await host->StartRoutine(Pause(1.0f));
    frames->push_back(Time::Frame());
}

// Counts resumptions, not the start: the increment comes after the wait, so the count is still 0
// when StartRoutine returns.
Routine CountFrames(int* count) {
    for (;; ++*count)
        co_await NextFrame{};
}

TEST_F(TimingTest, ARoutineStartsAtOnceAndResumesWhenItsWaitIsOver) {
    auto& host = Object::Create("host").Add<Component>();
    Frames frames;
    const RoutineHandle routine = host.StartRoutine(EveryKindOfWait(&host, &frames));
    Wait(2.0f);
    // The 0 shows that the routine runs up to its first wait inside StartRoutine. The 0.1 seconds
    // take six steps, from frame 1 to 7, and the last entry waits for the nested routine to end.
    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 68));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimingTest, ARoutineEndsForGoodWhenStoppedOrWhenItsObjectIsHidden) {
    auto& host = Object::Create("host").Add<Component>();
    int stopped = 0;
    int hidden = 0;
    RoutineHandle routine = host.StartRoutine(CountFrames(&stopped));
    host.StartRoutine(CountFrames(&hidden));
    Step(2);
    routine.Stop();
    Step(2);
    host.Owner().SetActive(false);
    // Showing the object again does not revive the routine: hidden stays at the 4 it reached
    // before, although two more steps follow.
    host.Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(hidden, 4);
}

Routine ThrowAfterAFrame() {
    // Waiting first makes the exception come out of a later step and not out of StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("the road is gone");
}

TEST_F(TimingTest, ARoutineThatThrowsIsLoggedWithWhereItStartedAndEnds) {
    auto& host = Object::Create("host").Add<Component>();
    const RoutineHandle routine = host.StartRoutine(ThrowAfterAFrame());
    // A debug build stops there, a release build plays on without the routine.
    EXPECT_DEBUG_DEATH(Step(), "routine started in .*TimingTest.cpp:[0-9]+ threw: the road is gone");
#ifdef NDEBUG
    // A debug build runs the step in a child process that dies, so the log and the handle can be
    // checked here only in a release build.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::MatchesRegex(".*TimingTest.cpp:[0-9]+ threw: the road is gone")));
    EXPECT_FALSE(routine.IsRunning());
#endif
}

TEST_F(TimingTest, TweensEaseFollowTheirTimeScaleAndChain) {
    Object& object = Object::Create("object");
    Tween::LocalMoveY(object, 8.0f, 2.0f).SetEase(Ease::InQuad).SetTimeScale(2.0f).OnComplete([&object] {
        Tween::Scale(object, Vec3(3.0f), 0.5f);
    });
    Tween::LocalMoveZ(object, 4.0f, 1.0f);
    Wait(0.5f);
    // Half a second at double speed is 1 of 2 seconds. InQuad squares that half to 0.25, and a
    // quarter of 8 is 2.
    EXPECT_NEAR(object.LocalPosition().y, 2.0f, 1e-4f);
    // No ease was set, so this shows the default one: at half time it has covered three quarters
    // of the way, 3 of 4.
    EXPECT_NEAR(object.LocalPosition().z, 3.0f, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(0.0f, 8.0f, 4.0f));
    // The scale tween starts when the y move completes, so it has not changed anything yet and
    // needs the next half second.
    EXPECT_EQ(object.LocalScale(), Vec3(1.0f));
    Wait(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(3.0f));
}

TEST_F(TimingTest, ATweenThatIsKilledOrLosesItsOwnerNeverCompletes) {
    Object& doomed = Object::Create("doomed");
    const auto fail = [] { ADD_FAILURE(); };
    Tween::Move(doomed, UP, 1.0f).OnComplete(fail);
    // This object stays alive, so the kill alone has to keep the callback from running. The other
    // tween loses its object instead.
    const Tween killed = Tween::Move(Object::Create("other"), UP, 1.0f).OnComplete(fail);
    Step();
    doomed.Destroy();
    killed.Kill();
    // Twice the tweens' duration, so a completion that was still to come would show up.
    Wait(2.0f);
}

TEST_F(TimingTest, APathTweenKeepsAnEvenPaceOverUnevenLegs) {
    Object& object = Object::Create("object");
    Tween::Path(object, {{1.0f, 0.0f, 0.0f}, {1.0f, 9.0f, 0.0f}}, 1.0f, PathType::Linear).SetEase(Ease::Linear);
    Wait(0.5f);
    // The path starts at the object's own position, so its legs are 1 and 9 long. Half of 10 is 5:
    // the first leg and 4 of the second.
    EXPECT_NEAR(object.Position().y, 4.0f, 1e-3f);
    Wait(0.5f);
    EXPECT_EQ(object.Position(), Vec3(1.0f, 9.0f, 0.0f));
}

TEST_F(TimingTest, WorkPostedByAnotherThreadRunsInTheNextStepOnTheFrameThread) {
    std::thread::id ranOn;
    // The join makes sure the work is posted before the check below, which then proves that
    // posting alone does not run it.
    std::thread([&, inbox = engine->GetInbox()] { inbox->Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace lapfield
