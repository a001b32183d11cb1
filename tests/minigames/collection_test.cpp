/*
 * Checks the fish collection at the river: the colour of its counts, the ranking board that opens
 * over it, and the music when it closes. The board's content arrives a moment after the button is
 * pressed, so the scripts wait 0.3 seconds before they read it. The fixture goes through the town
 * to the river and opens the collection, which the board tests need to be up first.
 */
#include "minigames/aquarium/collection.h"

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "town/river/river.h"
#include "town/scene_town.h"
#include "town/town_visit.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"

TEST(CollectionTest, ACountTurnsRedOnceItCoversWhatTheDishNeeds) {
    struct Case {
        int count, needed;
        const char* shown;
    };
    // The bound itself already counts: 29 of 30 stays plain, 30 of 30 turns red.
    for (const Case& c : {Case{29, 30, "29"}, Case{30, 30, "<color=red>30</color>"},
                          Case{31, 30, "<color=red>31</color>"}, Case{0, 3, "0"}}) {
        EXPECT_EQ(Collection::ColorText(std::to_string(c.count), c.count, c.needed), c.shown) << c.count;
    }
}

namespace {

class CookingBoardTest : public TownVisitTest {
protected:
    /// At the river's collection, with the fish for exactly one dish.
    void OpenCollection(std::string_view setUp = "") {
        // The caller's lines go first and need no line break at their end, as the block below
        // begins with one.
        StartInTown(std::string(setUp) + R"(
            set RedFish int 30
            set YellowFish int 15
            set CommonMola int 10
            set Crab int 10
            set JellyFish int 5
            set Hippocampus int 5
            set Octopus int 5
            set Bluemarlin int 3
            set Shark int 3
            set Whale int 3
        )");
        Enter("River");
        Play("tap btn_ShowCollection");
    }
};

}  // namespace

// The board opens over the collection, which stays beneath it: no dish yet counts 0, a dish cooked counts 1. A player
// who has left the collection before the network answers is not shown the board.
TEST_F(CookingBoardTest, ACookedDishReachesTheBoardThatOpensOverTheCollection) {
    OpenCollection();
    // The board is closed once with the back key and once with its own button, and both must leave
    // the collection up. The score is read before and after the one dish that the fish allow.
    Play(R"(
        tap collection/btn_ranking
        wait 0.3
        expect shown leaderboard
        expect text leaderboard/txt_board Kings of the kitchen
        expect text leaderboard/txt_score 0
        key back
        expect shown collection
        tap btn_openMakingWindow
        tap btn_makeFood
        expect shown m_CookingSuccess
        key back
        tap collection/btn_ranking
        wait 0.3
        expect text leaderboard/txt_score 1
        tap btn_closeBoard
        expect shown collection
    )");
    Collection& collection = *static_cast<RiverFishing&>(*SceneTown::Instance().Panel(eTOWN_MENU::River)).m_Collection;
    // Pressed and closed by direct calls with no game time between them, so the answer can arrive
    // only after the collection has gone.
    collection.btn_ranking->onClick();
    PopupMgr::Instance().Close(collection.GetNode());
    Play("wait 0.3\nexpect hidden leaderboard\nexpect shown River/btn_ShowCollection");
}

TEST_F(CookingBoardTest, ClosingTheCollectionBringsTheTownsTrackBack) {
    OpenCollection();
    // Puts the river's track on first; if the town's were still playing, the check below would
    // pass without any change of track.
    SoundMgr::Instance().PlayBg(eBG_SOUND::RiverFishing);
    Play("key back\nexpect shown River/btn_ShowCollection");
    EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town));
}

TEST_F(CookingBoardTest, SignedOutTheRankingSaysSoAndTheCollectionStays) {
    OpenCollection("set TryLogin int 0");
    // The refusal also comes after the wait, as a popup. The back key must close that popup alone,
    // so the ranking button is still there afterwards.
    Play(R"(
        tap collection/btn_ranking
        wait 0.3
        expect text defaultPopup outside world
        expect hidden leaderboard
        key back
        expect shown collection/btn_ranking
    )");
}
