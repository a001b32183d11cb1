#include "minigames/stacking/ssah_game.h"

#include "core/data_mgr.h"
#include "town/town_visit.h"
#include "ui/sound_mgr.h"

namespace {

class SsahTest : public TownVisitTest {
protected:
    static SsahSsahSsah& Game() { return *Matches("ssahGame").front()->Get<SsahSsahSsah>(); }
    static bool Playing(eBG_SOUND track) { return SoundMgr::Instance().CompareCurrentBGSound(track); }

    void OpenHall(std::string_view setUp = "") {
        StartInTown(setUp);
        Play("tap map_Ssah\ntap enterMenu/btn_yes\nwait 0.5");
    }

    /// The things as the screen shows them, by their canvas rectangles, the oldest first.
    static std::vector<Rect> Things() {
        std::vector<Rect> things;
        for (const auto& child : ShownNode("ssahCamera/world").Children()) {
            if (child->IsShown() && child->name.starts_with("object")) things.push_back(child->CanvasRect());
        }
        return things;
    }

    static int Count() { return Game().score; }

    /// A careful player: he lays each tall thing on its side, three turns of thirty degrees, drags it over the top of
    /// the pile, drops it and waits for the pile to settle, until the count reaches the goal or the game ends.
    void StackTo(int goal) {
        for (int round = 0; round < goal + 5 && Count() < goal && !Matches("result").front()->IsShown(); ++round) {
            const int before = Count();
            if (const Rect hanging = Things().back(); hanging.Size().y > hanging.Size().x * 1.1f) {
                Play("repeat 3 tap ssahUI/btn_rotate");
            }
            std::vector<Rect> things = Things();
            const Rect hanging = things.back();
            things.pop_back();
            float aim = ShownNode("image_plinth").CanvasRect().Centre().x;
            float top = -1e9f;
            for (const Rect& thing : things) {
                if (thing.max.y > top) top = thing.max.y, aim = thing.Centre().x;
            }
            const Vec2 from{0, 0};
            player.Drag(from, from + Vec2{aim - hanging.Centre().x, 0}, 500ms);
            Play("tap ssahUI/btn_down");
            for (int frame = 0; frame < 60 * 8 && Count() == before && !Matches("result").front()->IsShown(); ++frame) {
                player.Wait(FRAME);
            }
            Play("wait 1");
        }
    }
};

}  // namespace

// A dropped thing falls in every frame, although the physics steps are longer than frames.
TEST_F(SsahTest, AFallingThingGlidesFromFrameToFrame) {
    OpenHall();
    Play("tap btn_gamePlay");
    const Node* thing = Game().curObject;
    Play("tap ssahUI/btn_down\nwait 0.4");
    ExpectGlides(
        "a falling thing", [thing] { return thing->WorldPosition().y; }, 8);
}

// A careful player stacks ten things in one game, and the view rises with the pile.
TEST_F(SsahTest, ACarefulPlayerStacksTenThingsInOneGameAndTheCameraRises) {
    OpenHall();
    Play("expect text txt_bestscore Best: 0\ntap btn_gamePlay\nexpect hidden menuTitleBar\nexpect hidden ssahMain");
    EXPECT_TRUE(Playing(eBG_SOUND::Ssah));
    const float plinth = ShownNode("image_plinth").CanvasRect().max.y;
    StackTo(10);
    ASSERT_EQ(Count(), 10);
    Play("expect hidden result");
    EXPECT_LT(ShownNode("image_plinth").CanvasRect().max.y, plinth - 100) << "the view rose with the pile";
    Play("expect text ssahUI/txt_score 10");
}

// Dragged past the plinth's edge, the second thing falls below the line: the count is the one thing at rest.
TEST_F(SsahTest, AThingDroppedOffTheEdgeEndsTheGameAndOnlyABetterCountIsABest) {
    struct Case {
        int best;
        bool newBest;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        OpenHall("set isMenuDones22 bool false\nset SingleBestScore int " + std::to_string(c.best));
        Play("tap btn_gamePlay\ntap ssahUI/btn_down\nwait 4\nexpect text ssahUI/txt_score 1");
        player.Drag({0, 0}, {150, 0}, 300ms);
        player.Drag({0, 0}, {150, 0}, 300ms);
        Play("tap ssahUI/btn_down\nwait 3\nexpect shown result\nexpect text txt_resultScore Stacked: 1");
        Play(c.newBest ? "expect shown img_BestScore\nexpect hidden img_pile"
                       : "expect hidden img_BestScore\nexpect shown img_pile");
        EXPECT_TRUE(SoundMgr::Instance().effectAudioPlayer.IsPlaying()) << "the game's end sounds";
        const int best = std::max(c.best, 1);
        Play("expect text txt_resultBestScore Best: " + std::to_string(best));
        Play("kill\nexpect key SingleBestScore " + std::to_string(best));
    }
}

TEST_F(SsahTest, AReplayCostsAManaOrAnAd) {
    OpenHall("set mana int 1");
    auto fail = [this] {
        player.Drag({0, 0}, {300, 0}, 500ms);
        Play("tap ssahUI/btn_down\nwait 3\nexpect shown result");
    };
    Play("tap btn_gamePlay");
    fail();
    Play("tap btn_retryWithMana\nexpect hidden result\nexpect key mana 0\nexpect text ssahUI/txt_score 0");
    EXPECT_TRUE(Playing(eBG_SOUND::Ssah));
    fail();
    Play("tap btn_retryWithMana\nexpect text defaultPopup mana\ntap btn_defaultPopupYes\nexpect shown result");
    Play("kill\nset noads bool true\nset isMenuDones22 bool false\nstart\ntap tab_town\nwait 0.5");
    Play("tap map_Ssah\ntap enterMenu/btn_yes\nwait 0.5\ntap btn_gamePlay");
    fail();
    Play("tap btn_retryWithAds\nexpect hidden result\nexpect text ssahUI/txt_score 0");
    EXPECT_EQ(Game().objects.size(), 1u);
}

// A finger over the buttons never drags, and a jump of more than five world units in one frame is ignored.
TEST_F(SsahTest, OnlyASteadyFingerAboveTheButtonsDrags) {
    OpenHall();
    Play("tap btn_gamePlay");
    const Node& hanging = *Game().curObject;
    player.Drag({-300, -560}, {300, -560}, 500ms);
    EXPECT_EQ(hanging.position.x, 0);
    player.Drag({0, 0}, {300, 0}, FRAME);
    EXPECT_EQ(hanging.position.x, 0);
    player.Drag({0, 0}, {64, 0}, 200ms);
    EXPECT_NEAR(hanging.position.x, 64 / 32.f, 0.01f);
    player.Drag({0, 0}, {700, 0}, 1s);
    EXPECT_EQ(hanging.position.x, SsahSsahSsah::DRAG_LIMIT);
}

// However the hall is left in mid-game, the game is reset: nothing hangs, nothing runs, the title bars and the
// town's track are back, and the next visit plays from the start.
TEST_F(SsahTest, LeavingInMidGameResetsItAndTheNextVisitPlays) {
    for (const char* leave : {"tap ssahUI/btn_back", "key back"}) {
        OpenHall("set isMenuDones22 bool false");
        Play("tap btn_gamePlay\ntap ssahUI/btn_down\nwait 4\n" + std::string(leave) + "\nwait 0.5");
        EXPECT_EQ(Game().curObject, nullptr) << leave;
        EXPECT_FALSE(Game().isGameStart) << leave;
        EXPECT_TRUE(Game().objects.empty()) << leave;
        EXPECT_TRUE(Playing(eBG_SOUND::town)) << leave;
        Play("expect shown map_Ssah\nexpect shown titleBar\nexpect hidden ssahUI\nexpect hidden ssahGame");
        Play("tap btn_nextDay\ntap btn_usePopupYes\ntap map_Ssah\ntap enterMenu/btn_yes\nwait 0.5");
        Play("expect shown ssahMain\nexpect text txt_bestscore Best: 0\ntap btn_gamePlay\nexpect hidden menuTitleBar");
        Play("tap ssahUI/btn_down\nwait 4\nexpect text ssahUI/txt_score 1");
        Play("kill");
    }
}
