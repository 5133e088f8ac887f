#include "TestPlatform.h"
#include "engine/Checked.h"
#include "engine/Hook.h"
#include "engine/Inspect.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace skirmbox {
namespace {

using namespace engine;

// Counts its lifecycle calls and exposes operations that record their order.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>* calls = nullptr) : Component("Probe"), calls_(calls)
    {
        expose("Mark", &Probe::Mark);
        expose("Fail", &Probe::Fail);
        expose("Add", &Probe::Add);
    }
    int shown = 0;
    int frames = 0;
    int total = 0;
    Ref<SceneObject> missing{"Probe.missing"};
    void onShown() override { ++shown; }
    void update() override { ++frames; }
    void Mark(const std::string& what) { calls_->push_back(what); }
    void Add(std::int32_t n) { total += n; }
    void Fail()
    {
        total += 100;  // changed before the error: it stays
        missing->show();
    }

private:
    std::vector<std::string>* calls_;
};

class SceneTest : public ::testing::Test {
protected:
    testing::TestPlatform p;
    Scene scene{p.platform};
};

TEST_F(SceneTest, ShownNeedsEveryParentActive)
{
    Panel& parent = scene.root().add<Panel>("Parent");
    Panel& child = parent.add<Panel>("Child");
    parent.hide();
    EXPECT_TRUE(child.active());
    EXPECT_FALSE(child.shown());
    parent.show();
    EXPECT_TRUE(child.shown());
    child.hide();
    EXPECT_TRUE(parent.shown());
    EXPECT_FALSE(child.shown());
}

TEST_F(SceneTest, ShownStepRunsWhenAParentIsShownAndOnlyOnChange)
{
    Panel& parent = scene.root().add<Panel>("Parent");
    Panel& child = parent.add<Panel>("Child");
    Panel& hiddenChild = parent.add<Panel>("HiddenChild");
    hiddenChild.hide();
    Probe& onChild = scene.attach<Probe>(child);
    Probe& onHidden = scene.attach<Probe>(hiddenChild);
    parent.hide();
    scene.create();
    EXPECT_EQ(onChild.shown, 0);

    parent.show();
    EXPECT_EQ(onChild.shown, 1);
    EXPECT_EQ(onHidden.shown, 0);  // its own flag is still off

    parent.show();  // already shown: nothing
    child.show();
    EXPECT_EQ(onChild.shown, 1);

    parent.hide();
    parent.show();
    EXPECT_EQ(onChild.shown, 2);
}

TEST_F(SceneTest, CreationRunsShownStepsOfWhatIsVisibleAtLoad)
{
    Panel& visible = scene.root().add<Panel>("Visible");
    Panel& hidden = scene.root().add<Panel>("Hidden");
    hidden.hide();
    Probe& a = scene.attach<Probe>(visible);
    Probe& b = scene.attach<Probe>(hidden);
    scene.create();
    EXPECT_EQ(a.shown, 1);
    EXPECT_EQ(b.shown, 0);
}

TEST_F(SceneTest, FramesReachOnlyShownComponents)
{
    Panel& visible = scene.root().add<Panel>("Visible");
    Panel& hidden = scene.root().add<Panel>("Hidden");
    hidden.hide();
    Probe& a = scene.attach<Probe>(visible);
    Probe& b = scene.attach<Probe>(hidden);
    scene.create();
    scene.runUntil(secondsToTicks(1.0));
    EXPECT_EQ(a.frames, 61);  // frames at 0, 1/60, ..., 60/60
    EXPECT_EQ(b.frames, 0);
}

TEST_F(SceneTest, BoundOperationsRunInOrder)
{
    std::vector<std::string> calls;
    Button& button = scene.root().add<Button>("Button");
    Probe& probe = scene.attach<Probe>(scene.root(), &calls);
    button.bind(probe, "Mark", std::string("first"));
    button.bind(probe, "Mark", std::string("second"));
    button.bind(probe, "Add", 5);
    scene.create();
    EXPECT_EQ(scene.tap(button), TapOutcome::Ran);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(probe.total, 5);
}

TEST_F(SceneTest, TapsOnHiddenOrNonInteractableButtonsAreIgnored)
{
    Panel& parent = scene.root().add<Panel>("Parent");
    Button& button = parent.add<Button>("Button");
    Probe& probe = scene.attach<Probe>(scene.root());
    button.bind(probe, "Add", 1);
    scene.create();

    parent.hide();
    EXPECT_EQ(scene.tap(button), TapOutcome::Hidden);
    parent.show();
    button.interactable = false;
    EXPECT_EQ(scene.tap(button), TapOutcome::NotInteractable);
    EXPECT_EQ(probe.total, 0);
    button.interactable = true;
    EXPECT_EQ(scene.tap(button), TapOutcome::Ran);
    EXPECT_EQ(probe.total, 1);
}

TEST_F(SceneTest, AnErrorEndsTheOperationWithOneLogLineAndKeepsItsChanges)
{
    Button& button = scene.root().add<Button>("Button");
    Probe& probe = scene.attach<Probe>(scene.root());
    button.bind(probe, "Fail");
    button.bind(probe, "Add", 1);  // the next operation of the tap still runs
    scene.create();
    scene.tap(button);
    EXPECT_EQ(probe.total, 101);
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(p.lines[0], "error: tap Button: Fail: reference not set: Probe.missing");
}

TEST_F(SceneTest, IndexOutOfRangeIsTheSameRunTimeError)
{
    std::vector<int> items{1, 2};
    EXPECT_TRUE(p.dispatcher.run("step", [&] { at(items, 1, "items"); }));
    EXPECT_FALSE(p.dispatcher.run("step", [&] { at(items, 2, "items"); }));
    EXPECT_FALSE(p.dispatcher.run("step", [&] { at(items, -1, "items"); }));
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0], "error: step: index 2 out of range for items (size 2)");
}

// A hook is a reference by another name: unset, or set to no component, it raises the
// same run-time error; set, it calls into its component, which is what scripts see.
TEST_F(SceneTest, AHookCallsItsComponentAndUnsetIsAReferenceNotSet)
{
    Probe& probe = scene.attach<Probe>(scene.root());
    Hook<std::int32_t(std::int32_t)> addAndTell{"Caller.addAndTell"};
    const auto call = [](Probe& target, std::int32_t n) {
        target.Add(n);
        return target.total;
    };
    EXPECT_FALSE(p.dispatcher.run("step", [&] { addAndTell(1); }));
    addAndTell.set(static_cast<Probe*>(nullptr), call);
    EXPECT_FALSE(p.dispatcher.run("step", [&] { addAndTell(1); }));
    EXPECT_EQ(probe.total, 0);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[1], "error: step: reference not set: Caller.addAndTell");

    addAndTell.set(&probe, call);
    EXPECT_EQ(addAndTell(2), 2);
    EXPECT_EQ(addAndTell(3), 5);
    EXPECT_EQ(nodeOf(addAndTell)->component(), &probe);
}

TEST_F(SceneTest, RoutinesStopWhenTheirObjectIsHidden)
{
    Panel& panel = scene.root().add<Panel>("Panel");
    Probe& probe = scene.attach<Probe>(panel);
    scene.create();
    probe.startRoutine({"count", {{[&] { probe.total += 1; }, 1.0}, {[&] { probe.total += 10; }, 0}}});
    EXPECT_EQ(probe.total, 1);  // the first step runs at once
    panel.hide();
    scene.runUntil(secondsToTicks(2.0));
    EXPECT_EQ(probe.total, 1);
}

TEST_F(SceneTest, ARoutineWhoseStepHidesItsObjectStopsThere)
{
    Panel& panel = scene.root().add<Panel>("Panel");
    Probe& probe = scene.attach<Probe>(panel);
    scene.create();
    // Steps at 0, 1 s (which hides the panel) and 1.5 s: the last never runs, also when the
    // routine is started again once the panel is back.
    probe.startRoutine({"count", {{[&] { probe.total += 1; }, 1.0},
                                  {[&] { probe.total += 10; panel.hide(); }, 0.5},
                                  {[&] { probe.total += 100; }, 0}}});
    scene.runUntil(secondsToTicks(5.0));
    EXPECT_EQ(probe.total, 11);
    panel.show();
    scene.runUntil(secondsToTicks(10.0));
    EXPECT_EQ(probe.total, 11);
}

TEST_F(SceneTest, AFailingRoutineStepEndsItsRoutine)
{
    Probe& probe = scene.attach<Probe>(scene.root());
    scene.create();
    probe.startRoutine({"count", {{[&] { probe.Fail(); }, 1.0}, {[&] { probe.total += 1; }, 0}}});
    scene.runUntil(secondsToTicks(5.0));
    EXPECT_EQ(probe.total, 100);
    EXPECT_TRUE(p.scheduler.empty());
}

TEST_F(SceneTest, ACancelledDelayedCallNeverRuns)
{
    Probe& probe = scene.attach<Probe>(scene.root());
    scene.create();
    probe.invokeLater("Fail", 1.0);
    probe.cancelLater("Fail");
    scene.runUntil(secondsToTicks(2.0));
    EXPECT_EQ(probe.total, 0);
    EXPECT_TRUE(p.scheduler.empty());
}

} // namespace
} // namespace skirmbox
