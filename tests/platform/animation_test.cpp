/*
 * Plays keyframed clips on nodes and rigs and checks the poses they leave. Time passes only
 * through the player's waits and frames, so a pose read right after a call shows what that call
 * did at once. The expected numbers rest on the clips and rigs named in the calls, so a change to
 * that art can fail these tests.
 */
#include "platform/animation/rig.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"

using AnimationTest = SceneTest;

// The key at 2 leaves out the arm, which puts the arm at rest, rotation 0, instead of holding 30.
// The step ease belongs to the key being approached: at 1.9 the arm still has 30, at 2 it jumps to
// 0. At 3 it is halfway from 0 back to the first key's 10, as the loop closes at 4.
TEST(ClipTest, KeysAreWholePosesAndALoopReturnsToItsFirst) {
    const Clip clip = Clip::FromJson(*Json::Parse(R"({"loop": true, "length": 4, "ease": "linear", "keys": [
        {"t": 0, "arm": {"r": 10}}, {"t": 1, "arm": {"r": 30}}, {"t": 2, "ease": "step"}]})"));
    for (const auto& [time, rotation] : {std::pair{0.f, 10.f}, {0.5f, 20.f}, {1.9f, 30.f}, {2.f, 0.f}, {3.f, 5.f}}) {
        const auto [from, to, blend] = clip.At(time);
        EXPECT_FLOAT_EQ(Blend(clip.tracks[0].poses[from], clip.tracks[0].poses[to], blend).rotation, rotation) << time;
    }
}

TEST_F(AnimationTest, ATriggerPlaysOnceFromItsStartAndFallsBack) {
    Node& node = Root().AddChild("text");
    auto& animator = node.Add<Animator>("ui#tapText");
    EXPECT_EQ(node.pose.alpha, 0);
    for (int round = 0; round < 2; ++round) {
        // The second round triggers while the text is still up. Without a restart the alpha would
        // be 0 by the end of that round, as the wait after the loop shows.
        animator.SetTrigger("ShowText");
        player.Wait(400ms);
        EXPECT_FLOAT_EQ(node.pose.alpha, 1);
    }
    player.Wait(400ms);
    EXPECT_EQ(node.pose.alpha, 0);
    EXPECT_EQ(node.pose.offset, Vec2{});
}

TEST_F(AnimationTest, AnEventFiresOnceAtItsTimeAndShowingStartsOver) {
    Node& coin = Root().AddChild("coin");
    for (const char* part : {"sparkle", "small", "large"}) coin.AddChild(part);
    auto& animator = coin.Add<Animator>("ui#coinLeft");
    int events = 0;
    animator.onEvent.Add(animator, [&](const std::string&) { ++events; });
    for (int showing = 1; showing <= 2; ++showing) {
        player.Wait(600ms - FRAME);
        EXPECT_EQ(events, showing - 1);
        player.Wait(2s);
        EXPECT_EQ(events, showing);
        coin.Hide();
        coin.Show();
    }
}

TEST_F(AnimationTest, LayersAddUpByWeight) {
    Node& node = Root().AddChild("speaker");
    auto& animator = node.Add<Animator>("ui#enterLeft");
    const float fullSlide = node.pose.offset.x;
    animator.SetLayerWeight(0, 0.5f);
    // Poses the node again at once, so the halved slide can be read before a frame runs.
    animator.Restart();
    EXPECT_FLOAT_EQ(node.pose.offset.x, fullSlide / 2);
    Frames(3);
    EXPECT_LT(node.pose.offset.x, 0);
    EXPECT_GT(node.pose.offset.y, 0);
}

TEST_F(AnimationTest, ARigStandsOnItsPivotAndItsHeadFollowsItsBody) {
    Node& node = kit::Character(Root(), "hero", {.at = {50, -100}, .machine = "beggar#beggar"}).GetNode();
    Node& body = *node.FindBeneath("body");
    Node& head = *node.FindBeneath("head");
    // Clears what the animation has posed, leaving the rig's own geometry to be measured.
    body.pose = head.pose = node.FindBeneath("figure")->pose = {};
    EXPECT_EQ(node.FindBeneath("shadow")->WorldPosition(), (Vec2{50, -100}));
    EXPECT_NEAR(head.WorldPosition().x, 50, 0.01);
    EXPECT_NEAR(head.WorldPosition().y, 38, 0.01);
    // The head stood above the body, so a quarter turn of the body brings it level with it.
    body.pose.rotation = 90;
    EXPECT_NEAR(head.WorldPosition().y, body.WorldPosition().y, 0.01);
}

TEST_F(AnimationTest, ACharacterWearsWhatItsParametersCallForBeforeItFirstShows) {
    Animator& dancer = kit::Character(Root(), "dancer", {.machine = "dancers/loafer#dancer", .shown = false});
    const Rig& rig = *dancer.GetNode().Get<Rig>();
    EXPECT_EQ(rig.Worn(), "cast/loafer");
    dancer.SetInt("Dance", 2);
    EXPECT_EQ(rig.Worn(), "cast/loafer_2");
    EXPECT_FALSE(dancer.GetNode().IsShown());
}
