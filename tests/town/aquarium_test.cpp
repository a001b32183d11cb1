/*
 * Opens the aquarium's tank with chosen numbers of fish and inspects the pooled fish and bubbles
 * behind it. The counts come from the saved record, and the pool turns them into visible nodes
 * each time the tank opens. The tests therefore change the record while the tank is closed, open
 * it again and compare what is shown with what has been made.
 */
#include "town/venues/aquarium.h"

#include "core/data_mgr.h"
#include "minigames/aquarium/aquarium_tank.h"
#include "platform/base/strings.h"
#include "town/town_visit.h"
#include "ui/sound_mgr.h"

namespace {

using enum FishisInAquarium::FishList;

class AquariumTest : public TownVisitTest {
protected:
    void OpenTank(std::string_view setUp) {
        StartInTown(setUp);
        Enter("Aquarium");
        Play("tap btn_openAquarium\nwait 0.5");
    }

    static FishPoolOfAquarium& Pool() { return *Matches("Window_InAquarium/fishes").at(0)->Get<FishPoolOfAquarium>(); }

    // Fish that are not needed stay in the pool with their nodes hidden, so the length of the list
    // would count too many.
    static int Shown(FishisInAquarium::FishList kind) {
        int shown = 0;
        for (const FishisInAquarium* fish : Pool().m_FishesPool[static_cast<int>(kind)]) {
            shown += fish->GetNode().IsShown();
        }
        return shown;
    }

    static bool Playing(eBG_SOUND track) { return SoundMgr::Instance().CompareCurrentBGSound(track); }
};

TEST_F(AquariumTest, ShowsEachKindUpToItsCapAndReusesTheFishItMade) {
    // Red fish and whales are above their caps (25 becomes 10, 3 becomes 1), while two sharks all
    // fit.
    OpenTank("set RedFish int 25\nset Whale int 3\nset Shark int 2");
    EXPECT_EQ(Shown(RedFish), 10);
    EXPECT_EQ(Shown(Whale), 1);
    EXPECT_EQ(Shown(Shark), 2);
    EXPECT_EQ(Shown(Crab), 0);
    EXPECT_TRUE(Playing(eBG_SOUND::Aquarium));

    // Cooking used some up; the river brought crabs.
    Play("tap btn_closeAquarium");
    EXPECT_TRUE(Playing(eBG_SOUND::town));
    DataFish& fish = DataMgr::Instance().m_DataFish;
    fish.SetFishCount(static_cast<int>(RedFish), 4);
    fish.SetFishCount(static_cast<int>(Crab), 7);
    Play("tap btn_openAquarium\nwait 0.5");
    EXPECT_EQ(Shown(RedFish), 4);
    // Six of the ten red fish are now hidden, not destroyed, and none was made anew. The crabs,
    // absent before, are made only up to their cap: 5 for a count of 7.
    EXPECT_EQ(Pool().Made(static_cast<int>(RedFish)), 10);
    EXPECT_EQ(Shown(Crab), 5);
    EXPECT_EQ(Pool().Made(static_cast<int>(Crab)), 5);
}

TEST_F(AquariumTest, FishSwimWithinTheTankFacingTheirWay) {
    OpenTank("set Bluemarlin int 3\nset YellowFish int 10");
    for (int second = 0; second < 20; ++second) {
        Play("wait 1");
        for (const int kind : {static_cast<int>(Bluemarlin), static_cast<int>(YellowFish)}) {
            for (const FishisInAquarium* fish : Pool().m_FishesPool[kind]) {
                const Node& node = fish->GetNode();
                // The margin of 2 lets a fish overshoot the edge slightly.
                EXPECT_GE(node.position.x, FishisInAquarium::LEFT - 2);
                EXPECT_LE(node.position.x, FishisInAquarium::RIGHT + 2);
                // Facing is the sign of the scale, so its size must stay exactly 1 or the fish
                // would look squashed.
                EXPECT_EQ(std::abs(node.scale.x), 1.f);
            }
        }
    }
    // Closing the tank keeps the pool, whose fish must all go back to the parking place.
    Play("key back");
    for (const FishisInAquarium* fish : Pool().m_FishesPool[static_cast<int>(Bluemarlin)]) {
        EXPECT_EQ(fish->GetNode().position, FishisInAquarium::PARKED);
    }
}

TEST_F(AquariumTest, ABubblePastTheSurfaceStartsAgainFromTheFloorInItsColumn) {
    OpenTank("set RedFish int 1");
    Node& bubble = *Matches("Window_InAquarium/bubble0").at(0);
    const float x = bubble.position.x;
    // Just above the surface, so the next frames must send it back. The limit of 2 below leaves
    // room for the little that it rises again within the wait.
    bubble.position.y = Bubble::SURFACE + 0.1f;
    Play("wait 0.05");
    EXPECT_LT(bubble.position.y, 2.f);
    EXPECT_EQ(bubble.position.x, x);
}

}  // namespace
