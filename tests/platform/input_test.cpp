/*
 * Sends touches, drags and wheel turns through the input to buttons, lists and a slider. Buttons
 * write what happens to them into one shared trace, so a single comparison checks the order of
 * events and also that nothing else was hit.
 */
#include "platform/widgets/scroll_view.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"

namespace {

class InputTest : public SceneTest {
protected:
    // The handlers belong to the button itself, so they go when it is destroyed. Each entry ends
    // in a space, which the expected traces must include.
    Button& AddButton(Node& parent, const std::string& name, Vec2 at) {
        auto& button = kit::Group(parent, name, {at, {200, 100}}).Add<Button>();
        button.onPress.Add(button, [this, name] { trace += name + ".press "; });
        button.onRelease.Add(button, [this, name] { trace += name + ".release "; });
        button.onClick.Add(button, [this, name] { trace += name + ".click "; });
        return button;
    }

    /// Twenty buttons of 100 units in a view of 400.
    Node& AddList() {
        Node& list = kit::List(Root(), "list", {.size = {400, 400}});
        for (int i = 0; i < 20; ++i) AddButton(list, std::to_string(i), {});
        kit::PlaceRows(list);
        return list;
    }

    std::string trace;
};

}  // namespace

TEST_F(InputTest, TheTopmostHitTakesThePressAndCoversBlock) {
    AddButton(Root(), "below", {});
    Button& above = AddButton(Root(), "above", {});
    player.Touch({});
    // A disabled button still takes up the touch: it reports nothing, and the button below gets
    // nothing either.
    above.SetInteractable(false);
    player.Touch({});
    above.SetInteractable(true);
    kit::Cover(above.GetNode(), "cover").node.Show();
    player.Touch({});
    EXPECT_EQ(trace, "above.press above.release above.click ");
}

TEST_F(InputTest, ClicksBetweenTwoFramesAreNotLost) {
    AddButton(Root(), "b", {});
    for (int i = 0; i < 2; ++i) {
        // Both clicks are over before a frame has run, so the input has to queue them and not just
        // look at the finger's latest state.
        Input::Instance().Press(0, {});
        Input::Instance().Release(0, {});
    }
    Frames(4);
    EXPECT_EQ(trace, "b.press b.release b.click b.press b.release b.click ");
}

// The button vanishes 100 ms into a touch of 200 ms. Hidden, it reports a release but no click;
// destroyed, it reports nothing more.
TEST_F(InputTest, AHeldButtonGetsItsReleaseEvenWhenHiddenAndNoneWhenDestroyed) {
    for (const auto vanish : {&Node::Hide, &Node::Destroy}) {
        Button& button = AddButton(Root(), "b", {});
        button.After(100ms, [&button, vanish] { (button.GetNode().*vanish)(); });
        player.Touch({}, 200ms);
    }
    EXPECT_EQ(trace, "b.press b.release b.press ");
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingThenGlidesAndStopsAtTheEnd) {
    Node& list = AddList();
    player.Drag({0, -100}, {0, 100}, 100ms);
    EXPECT_EQ(trace, "2.press 2.release ");
    EXPECT_NEAR(list.position.y, 200, 20) << "the way of the finger, and one frame of gliding";
    Frames(200);
    const float rest = list.position.y;
    EXPECT_GT(rest, 400);
    Frames(10);
    EXPECT_EQ(list.position.y, rest);

    for (const float notches : {-100.f, 100.f}) {
        Input::Instance().TurnWheel({}, notches);
        Frames(200);
        // Turning down stops at the list's end, 2000 - 400 = 1600, and turning up stops at 0.
        EXPECT_NEAR(list.position.y, notches < 0 ? list.size.y - 400 : 0, 0.01);
    }
}

TEST_F(InputTest, WhatAMaskCutsOffTakesNoPress) {
    AddList();
    // The view ends at -200, so the fifth button lies under this point but is cut off.
    player.Touch({0, -250});
    EXPECT_EQ(trace, "");
}

TEST_F(InputTest, ASliderFollowsTheFingerAndReportsOnlyThePlayersChanges) {
    Slider& slider = kit::Slider(Root(), "slider", {.size = {448, 64}});
    std::vector<float> reported;
    slider.onChange.Add(slider, [&](float value) { reported.push_back(value); });
    slider.SetValue(0.9f);
    player.Touch({-100, 0});
    // Setting 0.9 from code is not reported. The touch gives 100 / 400, so the handle's way is 400
    // units, from -200 to 200, and not the full width of 448.
    EXPECT_EQ(reported, std::vector{0.25f});
    // The finger leaves the slider sideways and upwards, yet the value follows and stops at 1.
    player.Drag({0, 0}, {350, 200}, 100ms);
    EXPECT_EQ(slider.Value(), 1);
}
