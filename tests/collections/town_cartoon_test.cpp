#include "collections/cartoons/town_cartoon.h"

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "support/game_test.h"
#include "town/scene_town.h"
#include "town/town_panel.h"

namespace {

/// A building that only counts how often it is asked for its menu.
class CountingPanel : public TownPanel {
public:
    int menus = 0;
    void ShowMenu() override { ++menus; }
};

class TownCartoonTest : public GameTest {
protected:
    static TownCartoon& Viewer() { return *CartoonMgr::Instance().townCartoon; }

    static bool ButtonsShown() {
        return Viewer().btn_next->GetNode().IsShown() && Viewer().btn_skip->GetNode().IsShown();
    }

    /// The PC cafe has stories but no rooms yet: a panel that counts stands in for it, entered last.
    static CountingPanel& StandInPcCafe() {
        SceneTown& town = SceneTown::Instance();
        auto& panel = town.menuParent->AddChild("pcCafe", false).Add<CountingPanel>();
        town.SetPanel(eTOWN_MENU::pcCafe, panel);
        town.currentEnterMenu = eTOWN_MENU::pcCafe;
        // Entered as the town enters a building, whose dialog takes the place of the map's bottom bar.
        town._bottomBtns->Hide();
        town.btn_goSceneMain->GetNode().Hide();
        return panel;
    }
};

}  // namespace

TEST_F(TownCartoonTest, AStoryEndsAtItsLastPageOrOnSkipAndThenAsksTheBuildingForItsMenuOnce) {
    StartAfterIntro();
    Play("tap tab_town");
    CountingPanel& building = StandInPcCafe();
    const int pages = static_cast<int>(CartoonMgr::Instance().Cartoon(eCARTOON::townEventPcCafe, 0).pageList.size());
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "next");
        building.menus = 0;
        Viewer().ShowCartoon(eTOWN_MENU::pcCafe, 0);
        for (int page = 0; page + 1 < pages && !skip; ++page) {
            EXPECT_TRUE(ButtonsShown());
            Play("tap townCartoon/btn_next");
        }
        EXPECT_TRUE(ButtonsShown());
        EXPECT_EQ(building.menus, 0);
        Play(skip ? "tap townCartoon/btn_skip" : "tap townCartoon/btn_next");
        EXPECT_EQ(building.menus, 1);
        EXPECT_FALSE(Viewer().btn_next->GetNode().IsShown());
        EXPECT_FALSE(Viewer().btn_skip->GetNode().IsShown());
        EXPECT_TRUE(Viewer().GetNode().IsShown());
    }
}

TEST_F(TownCartoonTest, AVenuePageShowsOnlyTheSideItsSpeakerStandsOn) {
    StartAfterIntro();
    Page page = CartoonMgr::Instance().Cartoon(eCARTOON::townEventPcCafe, 0).pageList[0];
    for (const bool left : {true, false, true}) {
        page.isLeft = left;
        Viewer().SetCartoonToTown(page);
        EXPECT_EQ(Viewer().image_characterLeft->GetNode().IsShownItself(), left);
        EXPECT_EQ(Viewer().image_characterRight->GetNode().IsShownItself(), !left);
    }
}
