/*
 * Drops boxes in a small physics world and checks resting places, contact callbacks and smooth
 * motion. Node positions and bodies work both ways: the test places nodes, and the simulation
 * moves them as frames run.
 */
#include "platform/physics/physics.h"

#include "support/game_test.h"

namespace {

using enum BodySpec::Kind;
using enum Body::Contact;

class PhysicsTest : public SceneTest {
protected:
    PhysicsTest() { world.Add<PhysicsWorld>(100.f, Vec2{0, -1000}); }

    // The node is tagged and placed before its body is added. Each box is 100 by 100, so it
    // reaches 50 from its position.
    Body& AddBox(const std::string& tag, Vec2 at, BodySpec spec, Node* parent = nullptr) {
        Node& node = (parent ? *parent : world).AddChild(tag);
        node.tag = tag;
        node.position = at;
        spec.shapes = {BoxShape{{100, 100}}};
        return node.Add<Body>(spec);
    }

    Node& world = Root().AddChild("world");
};

}  // namespace

TEST_F(PhysicsTest, ABodyHangsUntilSimulatedThenLandsAndSleeps) {
    AddBox("floor", {}, {.kind = Static});
    Body& box = AddBox("box", {300, 400}, {.simulated = false});
    std::string met;
    box.On(CollisionEnter, box, "floor", [&](Node& other) { met += other.name; });
    box.On(CollisionEnter, box, "wall", [&](Node&) { met += "wrong tag"; });
    Frames(30);
    EXPECT_EQ(box.GetNode().position.y, 400);

    // The box hung beside the floor, which is only 100 wide. It lands only if the body takes up
    // the position its node was given while it was not simulated.
    box.GetNode().position.x = 0;
    box.SetSimulated(true);
    Frames(10);
    EXPECT_FALSE(box.IsSleeping());
    Frames(150);
    EXPECT_TRUE(box.IsSleeping());
    // Two half heights of 50 put the box's centre 100 above the floor's.
    EXPECT_NEAR(box.GetNode().position.y, 100, 2);
    EXPECT_EQ(met, "floor");
}

TEST_F(PhysicsTest, MotionIsEvenFromFrameToFrameAlsoUnderAMovedParent) {
    Node& lane = world.AddChild("lane");
    lane.position = {200, 0};
    Body& car = AddBox("car", {}, {.mass = 2, .gravityScale = 0}, &lane);
    car.AddForce({0, 60'000});
    Frames(6);
    // The force acts for a single physics step: 60,000 / 2 for 1/50 s gives 600.
    EXPECT_NEAR(car.Velocity().y, 600, 0.01);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = car.GetNode().position.y;
        Frames(1);
        // At 600 a second each frame of 1/60 s moves 10, including the frame in six that has no
        // physics step.
        EXPECT_NEAR(car.GetNode().position.y - before, 10, 0.01) << frame;
    }
    EXPECT_NEAR(car.GetNode().position.x, 0, 0.01);
}

TEST_F(PhysicsTest, ACallbackMayHideOrDestroyEitherSide) {
    Body& catcher = AddBox("catcher", {}, {.kind = Static, .trigger = true});
    // The coins leave a gap of 10 between them and both overlap the catcher, so they reach it
    // together. The first callback removes all three, and the other coin's contact must no longer
    // be reported.
    Body& first = AddBox("coin", {-55, 150}, {});
    Body& second = AddBox("coin", {55, 150}, {});
    int caught = 0;
    catcher.On(TriggerEnter, catcher, "coin", [&](Node&) {
        ++caught;
        first.GetNode().Destroy();
        second.GetNode().Hide();
        catcher.GetNode().Destroy();
    });
    Frames(60);
    EXPECT_EQ(caught, 1);

    second.GetNode().Show();
    // Showing the coin again must not bring back the speed it fell with.
    EXPECT_EQ(second.Velocity(), Vec2{});
    world.Destroy();
    Frames(2);
}
