/*
 * Plays the stage where the characters stand: dragging them in move mode, their speech bubbles,
 * and the coins that a tap throws. Positions are checked both on the live nodes and in the saved
 * keys after a restart. The bubble and coin tests go below the scripts, to the bubble's rectangle
 * and to the painter's count of rasterised textures, since neither shows in a script.
 */
#include "mainscreen/stage/character_dialog.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

namespace {

class StageTest : public GameTest {
protected:
    static int ShownCount(std::string_view query) {
        return static_cast<int>(std::ranges::count_if(Matches(query), &Node::IsShown));
    }
    void DragTo(std::string_view character, Vec2 point) {
        player.Drag(ShownNode(character).CanvasRect().Centre(), point, 100ms);
    }
};

}  // namespace

TEST_F(StageTest, CharactersMoveOnlyInMoveModeWithinTheirRangeAndAreRemembered) {
    StartAfterIntro("set albaLevel0 int 1\nset albaLevel1 int 1");
    // Outside move mode this drag must do nothing, which the saved beggarPosX of 0 confirms later.
    DragTo("gameScreenParent/beggar", {200, 200});
    Play("tap btn_move");
    // Both drags aim past the range. The kids stop at 300 and -130 instead of 350 and -200, the
    // alba at -300 and 280 instead of -350 and 400.
    DragTo("kids", {350, -200});
    DragTo("albaParent/0", {-350, 400});
    Play(R"(
        tap btn_complete
        quit
        start
        expect key beggarPosX 0
        expect key kidsPosX 300
        expect key kidsPosY -130
        expect key albaSpriteOrder0 17
        expect key albaSpriteOrder1 0
    )");
    // The dragged alba also moves to the last place among its siblings, 17, and must come back
    // there after the restart.
    EXPECT_EQ(ShownNode("albaParent/0").position, (Vec2{-300, 280}));
    EXPECT_EQ(ShownNode("albaParent/0").SiblingIndex(), 17);
    Play(
        "tap btn_move\ntap btn_reset\nexpect shown changePos\nquit\nexpect key kidsPosX 0\nexpect key albaSpriteOrder0 "
        "0");
}

TEST_F(StageTest, MoveModeEndsHoweverItIsLeft) {
    StartAfterIntro();
    for (const char* leave : {"tap btn_complete", "key back", "tap btn_option\nkey back"}) {
        Play("tap btn_move");
        Play(leave);
        // The kids stand at 0 when the game starts, so a drag that still works would show here.
        DragTo("kids", {200, 0});
        EXPECT_EQ(ShownNode("kids").position.x, 0) << leave;
    }
}

TEST_F(StageTest, ATappedCharacterSpeaksOnceInFourSecondsAndNeverInMoveMode) {
    StartAfterIntro();
    // Both taps pay, 11 each, though only the first opens a bubble. The waits of 3.8 and then 0.3
    // seconds close in on the bubble's four seconds from either side.
    Play("tap kids\ntap kids\nexpect text txt_cash 22$\nwait 3.8");
    EXPECT_EQ(ShownCount("bubble"), 1);
    Play("wait 0.3\nexpect hidden bubble\ntap btn_move\ntap kids\nwait 11\nexpect hidden bubble");
}

TEST_F(StageTest, EveryLineFitsItsBubbleOnTheStageInEveryLanguage) {
    std::vector<std::string> stems{"BegMsg_", "KidBegMsg_"};
    for (int i = 0; i < 18; ++i) stems.push_back(Indexed("BegMsg", i) + '_');
    StartAfterIntro();
    SpeechBubble& bubble = *CharacterDialog::Instance().dialogArr[0];
    for (const Language& language : LANGUAGES) {
        Languages::Instance().Select(language);
        for (int line = 0; line < 3 * std::ssize(stems); ++line) {
            // Below the fever gauge, and clear of the buttons that stand at each side.
            for (const float x : {-300.f, 300.f}) {
                bubble.Say(Tr(stems[line / 3], line % 3), {x, 525});
                // The pose is put back to its default before measuring, so that nothing Say has
                // begun to do to it enters the rectangle.
                bubble.GetNode().pose = {};
                player.Inspect();
                const Rect area = bubble.body->CanvasRect();
                // The bubble is asked for at 300 to a side and 525 high, outside the allowed area,
                // so it has to be shifted inwards. The outer corner is the one that could stick
                // out: the lower left on the left side, the upper right on the right.
                EXPECT_TRUE(Rect({-262, 0}, {262, 504}).Contains(x < 0 ? area.min : area.max));
            }
        }
    }
}

TEST_F(StageTest, ATapCreatesNoNodeAndRasterisesNothingAgain) {
    StartAfterIntro("set beggarLevel int 5");
    Offscreen& screen = player.Screen();
    const auto tapMany = [&] {
        for (int i = 0; i < 55; ++i) {
            Play("tap -200 100\nwait 0.05");
            screen.GetPainter().Compose(Scene::Instance());
        }
    };
    Play("tap -200 100");
    EXPECT_EQ(ShownNode("coinSpawner/coin").WorldPosition(), (Vec2{-200, 100}));
    // With the first tap this makes 111 taps, more than the 100 coin nodes counted below, so nodes
    // must be used again.
    tapMany();
    tapMany();
    const size_t coins = Matches("coinSpawner/coin").size();
    // Textures still being prepared would otherwise finish during the next 20 taps and be counted
    // against them.
    screen.GetPainter().Textures().AwaitAhead();
    const int rasterised = screen.GetPainter().Textures().RasterisedCount();
    for (int i = 0; i < 20; ++i) {
        Play("tap -200 100");
        screen.GetPainter().Compose(Scene::Instance());
    }
    EXPECT_EQ(screen.GetPainter().Textures().RasterisedCount(), rasterised);
    EXPECT_EQ(coins, 100u);
    Play("wait 1\nexpect hidden coinSpawner/coin");
}

TEST_F(StageTest, WithTheCoinEffectOffTapsStillPay) {
    StartAfterIntro("set CoinEffect int 0");
    Play("tap 0 300\nexpect text txt_cash 11$");
    EXPECT_EQ(ShownCount("coinSpawner/coin"), 0);
}
