/*
 * Checks the order of a node's life: when hooks run, which steps make up a frame, how routines and
 * timed calls resume, and what ends with its owner. Components write short marks into a trace, and
 * the expected strings fix the order as well as the number of calls. The rest covers scene
 * loading, placement by anchors and cameras, and seeded random numbers.
 */
#include "platform/scene/camera.h"
#include "support/game_test.h"

namespace {

/// Writes each of its hooks into a shared trace.
struct Spy : Component {
    Spy(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnFirstFrame() override { Note("first"); }
    void Note(const std::string& hook) {
        // Written before the reaction runs, so hooks that the reaction sets off come after it in
        // the trace, as in "p.show p.hide".
        trace += name + '.' + hook + ' ';
        if (hook == reactTo) reaction();
    }

    std::string& trace;
    std::string name;
    std::string reactTo;
    Action reaction;
};

struct Stepper : Component {
    void FixedUpdate() override { trace += 'P'; }
    void Update() override { trace += 'U'; }
    void Animate() override { trace += 'A'; }
    void LateUpdate() override { trace += 'L'; }

    std::string trace;
};

// The step runs before the first wait, so starting the routine already counts as one run. It has
// no end of its own and goes on until it is stopped. The step is taken by value, so the routine
// keeps its own copy across waits.
Routine Every(Ticks period, Action step) {
    while (true) {
        step();
        co_await Wait(period);
    }
}

}  // namespace

TEST_F(SceneTest, HooksRunOnlyWhenEffectiveVisibilityChanges) {
    std::string trace;
    Node& parent = Root().AddChild("parent", false);
    Node& child = parent.AddChild("child");
    child.Add<Spy>(trace, "c");
    // Beneath a hidden parent these change nothing to be seen, so no hook runs; even creation
    // waits for the first real showing.
    child.Hide();
    child.Show();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Root().Find("parent/child"), &child);

    parent.Show();
    parent.Show();
    Frames(2);
    parent.Hide();
    // The child is already out of sight, so this is silent, and so is the parent's next showing.
    // Only the child's own Show brings it back, without a second create or first frame.
    child.Hide();
    parent.Show();
    child.Show();
    Frames(1);
    EXPECT_EQ(trace, "c.create c.show c.first c.hide c.show ");
}

TEST_F(SceneTest, AHookMayUndoTheChangeThatRanIt) {
    std::string trace;
    Node& parent = Root().AddChild("parent", false);
    auto& spy = parent.Add<Spy>(trace, "p");
    parent.AddChild("child").Add<Spy>(trace, "c");
    spy.reactTo = "show";
    // The parent hides itself before its child is reached, so the child is not even created.
    spy.reaction = [&] { parent.Hide(); };
    parent.Show();
    EXPECT_EQ(trace, "p.create p.show p.hide ");
    EXPECT_FALSE(parent.IsShown());
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrderAndPhysicsFiveTimesInSix) {
    auto& stepper = Root().Add<Stepper>();
    stepper.Every(FRAME, FRAME, [&] { stepper.trace += 'R'; });
    Frames(6);
    // Timed calls run between Update and Animate, and physics comes last. Physics steps take 1/50
    // s and frames 1/60 s, so five steps fill six frames and the sixth frame has none.
    EXPECT_EQ(stepper.trace, "URALPURALPURALPURALPURALPURAL");
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndResumesOnTheFirstFrameAtOrAfterItsWait) {
    // 40 ms are 2.4 frames and resume on the third. The float 0.3 must not slip to a nineteenth
    // frame through rounding, and a wait of zero still takes one frame, or the endless routine
    // would never give control back.
    for (const auto& [wait, frames] : {std::pair{Ticks(200ms), 12}, {40ms, 3}, {Seconds(0.3f), 18}, {0s, 1}}) {
        int steps = 0;
        Task task = Root().Add<Component>().Start(Every(wait, [&] { ++steps; }));
        Frames(frames - 1);
        EXPECT_EQ(steps, 1) << frames;
        Frames(1);
        EXPECT_EQ(steps, 2) << frames;
        task.Stop();
    }
}

TEST_F(SceneTest, HidingEndsRoutinesForGoodButNotCalls) {
    int routine = 0, calls = 0;
    Node& node = Root().AddChild("node");
    auto& owner = node.Add<Component>();
    owner.Start(Every(FRAME, [&] { ++routine; }));
    owner.Every(25ms, 25ms, [&] { ++calls; });
    node.Hide();
    // A routine started on a hidden node does not even take its first step, so the count stays at
    // the 1 from before.
    EXPECT_FALSE(owner.Start(Every(FRAME, [&] { ++routine; })).IsRunning());
    Frames(30);
    node.Show();
    Frames(30);
    EXPECT_EQ(routine, 1);
    // Sixty frames are one second, or 40 periods of 25 ms: the calls went on while the node was
    // hidden.
    EXPECT_EQ(calls, 40);
}

// Run 1 comes at the start. Run 2 stops its own routine and starts another, whose first step is
// run 3, still inside run 2. Runs 4 and 5 follow one a frame, and the fifth destroys the owner.
// Had the old routine lived on, the runs would not come singly.
TEST_F(SceneTest, ARoutineMayRestartItselfAndDestroyItsOwner) {
    Node& node = Root().AddChild("node");
    auto& owner = node.Add<Component>();
    int runs = 0;
    Action step = [&] {
        if (++runs == 2) {
            owner.StopRoutines();
            owner.Start(Every(FRAME, step));
        }
        if (runs == 5) node.Destroy();
    };
    owner.Start(Every(FRAME, step));
    Frames(10);
    EXPECT_EQ(runs, 5);
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(SceneTest, NothingOutlivesItsOwner) {
    int calls = 0;
    Event<> event;
    Node& parent = Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    auto& owner = child.Add<Component>();
    event.Add(owner, [&] { ++calls; });
    owner.After(100ms, [&] { ++calls; });
    const auto callback = owner.Guard([&] { ++calls; });
    parent.Destroy();
    // The child has gone with its parent, and destroying it again must do no harm.
    child.Destroy();
    Frames(10);
    event();
    callback();
    EXPECT_EQ(calls, 0);
}

// The first handler clears the event while it runs. The second still gets 1, because the call goes
// over a copy; the call with 2 reaches only the handler added meanwhile.
TEST(EventTest, RunsOverACopyOfItsHandlers) {
    Owner first, second;
    Event<int> event;
    std::string trace;
    event.Add(first, [&](int) {
        event.Clear();
        event.Add(first, [&](int n) { trace += "new" + std::to_string(n); });
    });
    event.Add(second, [&](int n) { trace += "old" + std::to_string(n); });
    event(1);
    event(2);
    EXPECT_EQ(trace, "old1new2");
}

TEST(SceneLoadTest, TheDriverComesFirstUnloadingRunsNoHookAndKeptNodesStay) {
    std::string trace;
    // The builder names the scene it is being passed to. That works because it runs only on
    // loading, when the scene has been constructed.
    Scene scene({[&](Node& root) {
                     Node& panel = root.AddChild("panel");
                     panel.Add<Spy>(trace, "panel");
                     root.AddChild("other").Add<Spy>(trace, "other");
                     auto& driver = root.Add<Spy>(trace, "driver");
                     driver.reactTo = "create";
                     // The root's component is created before the nodes beneath it, so it can hide
                     // the panel before any hook of the panel has run.
                     driver.reaction = [&panel] { panel.Hide(); };
                     scene.Kept().AddChild("kept").Add<Spy>(trace, "kept");
                 },
                 [](Node&) {}});
    scene.Load(0);
    scene.EndFrame();
    EXPECT_EQ(std::exchange(trace, ""), "driver.create driver.show other.create other.show kept.create kept.show ");

    scene.Load(1);
    // Loading only notes the wish; the change of scene comes at the end of the frame.
    EXPECT_EQ(scene.Index(), 0);
    scene.EndFrame();
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(scene.Root().Children().empty());
    EXPECT_NE(scene.Kept().Find("kept"), nullptr);
}

TEST_F(SceneTest, AnchorsPivotsAndCamerasPlaceNodes) {
    Node& corner = Root().AddChild("corner");
    corner.anchor = corner.pivot = {1, 1};
    corner.size = {100, 40};
    corner.position = {-10, -10};
    // The canvas's top right corner is (360, 640). Ten units in from it lies the node's own top
    // right corner, (350, 630).
    EXPECT_EQ(corner.CanvasRect(), (Rect{{250, 590}, {350, 630}}));

    auto& camera = Root().AddChild("world").Add<Camera>();
    camera.Look({0, 5}, 20);
    // Looking 20 units up and down fits 40 into the canvas height of 1280, so a world unit is 32
    // canvas units.
    EXPECT_EQ(camera.WorldToCanvas({1, 25}), (Vec2{32, 640}));
    EXPECT_EQ(camera.CanvasToWorld({0, -640}), (Vec2{0, -15}));

    Vec2 at, velocity;
    for (int frame = 0; frame < 60; ++frame) {
        // The velocity is carried from call to call, and the value may approach its goal but not
        // pass it.
        at = SmoothDamp(at, {10, 0}, velocity, 0.1f);
        ASSERT_LE(at.x, 10);
    }
    EXPECT_NEAR(at.x, 10, 0.001);
}

TEST_F(SceneTest, RandomDrawsKeepToTheirRangeAndRepeatAfterTheSameSeed) {
    const auto draws = [] {
        Random::Seed(7);
        std::vector<int> values(200);
        // The upper bound is exclusive, so 3 is the largest value. Each call seeds anew, so the
        // comparisons below look at the same 200 numbers.
        for (int& value : values) value = Random::Range(-3, 4);
        return values;
    };
    EXPECT_EQ(draws(), draws());
    EXPECT_EQ(std::ranges::min(draws()), -3);
    EXPECT_EQ(std::ranges::max(draws()), 3);
}
