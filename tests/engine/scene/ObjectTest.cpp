/*
 * Drives objects through the test engine frame by frame and checks when component hooks run, what
 * survives destruction and scene loads, how placement carries over to a new parent, and how a
 * missing child is reported. Probe appends its hooks, with its owner's name, to the shared calls
 * list, and the tests drain that list with TakeCalls, so an expectation covers just what happened
 * since the last drain. The list outlives a single test, so the fixture empties it before it
 * registers Probe for use in templates.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    // Runs after "frame" is noted, so whatever it triggers is recorded behind that entry. It may
    // stay empty.
    std::function<void()> eachFrame;

protected:
    // The path is relative to the owner: from b, "../../late" climbs to the root and down again.
    // It has to be resolved before OnCreated, which uses the friend's name.
    void Load(Fields& fields) override { fields.Read("friend", friend_); }
    void OnCreated() override { Note(friend_ ? "created beside " + friend_->Name() : "created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFrame() override {
        Note("frame");
        if (eachFrame)
            eachFrame();
    }

private:
    void Note(const std::string& hook) const { calls.push_back(Owner().Name() + " " + hook); }

    Object* friend_ = nullptr;
};

class ObjectTest : public EngineTest {
protected:
    ObjectTest() {
        calls.clear();
        engine->Registry().Add<Probe>();
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(ObjectTest, HooksRunChildrenFirstOnceTheTemplateIsWholeAndOnlyWhenShown) {
    Object& root = Build(R"(
children:
  a:
    Probe:
    children:
      b: {Probe: {friend: ../../late}}
  late: {active: false, Probe: }
)");
    // b names late although late comes after it in the template, so links are set before the first
    // hook runs. The inactive late gets no hook at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("b created beside late", "b enabled", "a created", "a enabled"));
    Step();
    // Both are started before either gets its first frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("b started", "a started", "b frame", "a frame"));

    root.Need("a").SetActive(false);
    root.Need("late").SetActive(true);
    root.Need("late").SetActive(false);
    // No step falls between showing and hiding late, so it is created and enabled but not started.
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("b disabled", "a disabled", "late created", "late enabled", "late disabled"));

    // The second showing does not create late again. It is started now, once, and then gets one
    // frame for each of the two steps.
    root.Need("late").SetActive(true);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("late enabled", "late started", "late frame", "late frame"));
}

TEST_F(ObjectTest, AnObjectDestroyedDuringAStepIsNotSteppedAgain) {
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    first.Add<Probe>().eachFrame = [&] {
        // The list below shows that second gets no frame although it was started in the same step,
        // and that the disabling follows the order of the Destroy calls.
        second.Destroy();
        first.Destroy();
        // Whoever still holds a plain pointer cannot bring it back.
        second.SetParent(&Object::Create("shelter"), Keep::World);
        second.SetAsLastSibling();
    };
    const Handle<Probe> probe = &second.Add<Probe>();
    // Drops the created and enabled entries that adding the probes produced.
    TakeCalls();

    Step(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first started", "second started", "first frame", "second disabled", "first disabled"));
    EXPECT_FALSE(probe);
}

TEST_F(ObjectTest, LoadingASceneSparesWhatWasKept) {
    assets.Write("Scenes/A.yaml", "children: {kept: {tag: Kept}, gone: {tag: Gone}}");
    assets.Write("Scenes/B.yaml", "children: {}");
    Scene& scene = engine->GetScene();
    scene.Load("A");
    // Loading B would otherwise remove this object together with the rest of scene A, as it does
    // with the one tagged Gone.
    scene.KeepAcrossLoads(*scene.FindWithTag("Kept"));
    scene.Load("B");
    EXPECT_NE(scene.FindWithTag("Kept"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Gone"), nullptr);
}

TEST_F(ObjectTest, ANewParentKeepsEitherTheWorldOrTheLocalPlacement) {
    Object& parent = Build("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    Object& child = Build("{position: [0, 0, 1]}", &parent);
    // Scale 2 turns (0, 0, 1) into (0, 0, 2), the quarter turn about y moves that to (2, 0, 0),
    // and the parent's position makes it 12.
    ExpectNear(child.Position(), {12.0f, 0.0f, 0.0f});

    child.SetParent(nullptr, Keep::World);
    ExpectNear(child.LocalPosition(), {12.0f, 0.0f, 0.0f});
    ExpectNear(child.LocalScale(), Vec3(2.0f));
    ExpectNear(child.LocalRotation() * FORWARD, RIGHT);

    child.SetParent(&parent, Keep::Local);
    // The local (12, 0, 0) is kept and read in the parent's space: scaled to 24, turned from x to
    // -z, then shifted by 10 along x.
    ExpectNear(child.Position(), {10.0f, 0.0f, -24.0f});
}

TEST_F(ObjectTest, EulerAnglesApplyZThenXThenYAndReadBack) {
    ExpectNear(FromEuler({48.0f, 155.0f, 0.0f}) * FORWARD, {0.2828f, -0.7431f, -0.6064f});
    // Z takes x to y, X takes y to z and Y takes z back to x. The reverse order would end at
    // -RIGHT, so this case pins the order down.
    ExpectNear(FromEuler({90.0f, 90.0f, 90.0f}) * RIGHT, RIGHT);
    // Looking straight down is the awkward case, as the direction is parallel to the up axis. Its
    // length of 3 must not matter either.
    ExpectNear(LookRotation({0.0f, -3.0f, 0.0f}) * FORWARD, -UP);
}

TEST_F(ObjectTest, AMissingChildIsReportedOnceAndGetsAStandIn) {
    Object& window = Object::Create("Window");
    Probe& standIn = window.Need<Probe>("Root/btn");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Window has no child \"Root/btn\"", "Window/Root/btn has no Probe"));
    EXPECT_EQ(&window.Need<Probe>("Root/btn"), &standIn);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // Another object made alike, as a pool makes them from one template, lacks the same and says nothing more.
    window.Destroy();
    Step(1);
    (void)Object::Create("Window").Need<Probe>("Root/btn");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

} // namespace
} // namespace lapfield
