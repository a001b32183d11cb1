/*
 * Plays the house scene by script and checks the screen against the data behind it: points, reset,
 * items, wallpaper and outfit. A test hands its starting save to OpenHouse as set lines, drives
 * the scene through Play, then compares DataMgr, which it shares with the running game. Saved keys
 * are read after a quit or kill, so those checks see what was stored.
 */
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/animation/rig.h"
#include "platform/widgets/image.h"
#include "support/game_test.h"
#include "town/house/beggar_item.h"
#include "town/house/scene_town_house.h"
#include "town/venues/venue.h"
#include "ui/popups/popup_mgr.h"

namespace {

DataHouse& House() {
    return DataMgr::Instance().town.dataHouse;
}

}  // namespace

class HouseTest : public GameTest {
protected:
    void OpenHouse(std::string_view setUp = "") {
        StartAfterIntro(setUp);
        Play("tap btn_house");
    }
};

TEST_F(HouseTest, AFreshGameHasTenPointsAndTheStreetOnTheWall) {
    OpenHouse();
    Play(R"(
        expect text txt_extraPoint 10
        expect text txt_extraPointInfo Total 10 = 10 to start + 0 from items + 0 from giving
        tap btn_wallParent
        expect shown wall0/image_select
        quit
    )");
    // A wall's key holds 2 while it hangs and 1 while it is merely owned.
    Play("expect key isWallArr0 2");
}

TEST_F(HouseTest, PointButtonsSpendOneAHundredOrAllAndNeverMoreThanThereAre) {
    // Sixteen copies of item 0 are worth 1 + 2 + ... + 16 = 136 points, and 10 to start makes 146.
    // The pool then runs 146, 145, 45. The next hundred is refused whole instead of taking the 45
    // left, which the last button then spends.
    OpenHouse("set extraPoint int 146\nset beggarItemCount0 int 16");
    Play(R"(
        tap tabBuffPoint/btn_point0
        tap secondsBuffPoint/btn_point1
        tap rewardBuffPoint/btn_point1
        expect text txt_extraPoint 45
        tap rewardBuffPoint/btn_point2
        tap tabBuffPoint/btn_point2
        expect text txt_extraPoint 0
        expect text txt_rewardBuffPoint 45
        expect text txt_tabBuffPoint (+1% money per tap)
    )");
    EXPECT_DOUBLE_EQ(DataMgr::Instance().tabBuff, 0.01);
    EXPECT_DOUBLE_EQ(DataMgr::Instance().secondsBuff, 1);
    EXPECT_EQ(DataMgr::Instance().GetRewardBuff(), 45);
}

TEST_F(HouseTest, AResetReturnsEveryPointForOneManaAndSavesBoth) {
    // 21 + 3 + 1 item points and 20 from giving.
    OpenHouse(R"(
        set beggarItemCount4 int 6
        set beggarItemCount9 int 2
        set beggarItemCount30 int 1
        set donatePoint int 20
        set extraPoint int 40
        set tabBuffPoint int 15
        set mana int 3
    )");
    // The 55 is reached in two ways that must agree: 40 unspent plus 15 taken back, and 10 to
    // start plus 25 from items plus 20 from giving.
    Play(R"(
        tap btn_resetPoint
        expect text txt_extraPoint 55
        expect text txt_tabBuffPoint 0
        kill
        expect key mana 2
        expect key extraPoint 55
        expect key tabBuffPoint 0
    )");
}

TEST_F(HouseTest, AResetIsRefusedWithNothingSpentOrNoMana) {
    OpenHouse("set mana int 0\nset extraPoint int 5\nset tabBuffPoint int 5");
    Play(R"(
        tap btn_resetPoint
        expect text defaultPopup Not enough mana
        tap btn_defaultPopupYes
        tap tabBuffPoint/btn_point2
        expect text txt_extraPoint 0
    )");
    // Mana is still 0 here, yet the message is about having nothing to reset, so that check has to
    // come before the one for mana.
    House().tabBuffPoint = 0;
    House().extraPoint = 10;
    Play(R"(
        tap btn_resetPoint
        expect text defaultPopup Nothing to reset
    )");
    EXPECT_EQ(DataMgr::Instance().mana, 0);
    EXPECT_EQ(House().extraPoint, 10);
}

TEST_F(HouseTest, EachCopyIsWorthOneMoreThanTheLastUpToTheCap) {
    OpenHouse("set beggarItemCount7 int 299\nset beggarItemCount8 int 9\nset extraPoint int 44860");
    BeggarItem& capped = *SceneTown_House::Instance().beggarItemArr[7];
    BeggarItem& growing = *SceneTown_House::Instance().beggarItemArr[8];
    BeggarItem& first = *SceneTown_House::Instance().beggarItemArr[0];
    const struct {
        BeggarItem& item;
        int count;
        int gain;
    } cases[] = {{capped, 300, 300}, {capped, 300, 0}, {growing, 10, 10}, {first, 1, 1}};
    // The order of the cases matters: the first brings item 7 to 300 and the second finds it
    // there. Gains are taken as differences, so the size of the starting pool plays no part.
    for (const auto& each : cases) {
        const int before = House().extraPoint;
        each.item.AddCount(1);
        EXPECT_EQ(each.item.Count(), each.count);
        EXPECT_EQ(House().extraPoint - before, each.gain);
    }
    Play(R"(
        tap btn_beggarItemParent
        expect text item8/txt_point +55P
        expect text item7/txt_count 300
    )");
    EXPECT_EQ(first.image_icon->color, BeggarItem::ITEM_COLOR);
    EXPECT_EQ(SceneTown_House::Instance().beggarItemArr[1]->image_icon->color, BeggarItem::NO_COUNT_ITEM_COLOR);
}

TEST_F(HouseTest, AVenueHandsOutOnlyItsOwnItemsAndAnnouncesOneAtTheCap) {
    // With all three items full, a draw must still return an index and raise its popup, though no
    // count can go up: the total stays at 3 x 300 = 900.
    OpenHouse("set beggarItemCount30 int 300\nset beggarItemCount31 int 300\nset beggarItemCount32 int 300");
    for (int draw = 0; draw < 40; ++draw) {
        const int index = GiveItem(BeggarItemData::MATIALGYM);
        ShowNewItem(index);
        EXPECT_GE(index, 30);
        EXPECT_LE(index, 32);
        Play("expect text defaultPopup A new find for the house!\ntap btn_defaultPopupYes");
    }
    EXPECT_EQ(House().GetTotalItemCount(), 900);
    for (int draw = 0; draw < 40; ++draw) {
        const int index = GiveItem(BeggarItemData::PARK);
        ShowNewItem(index);
        EXPECT_LT(index, 6);
        PopupMgr::Instance().RemovePopup();
    }
}

TEST_F(HouseTest, TheChosenBackdropAndOutfitShowOnTheMainScreenAfterARestart) {
    OpenHouse("set isWallArr5 int 1\nset clothState2 int 1\nset clothState7 int 1");
    Play(R"(
        tap btn_wallParent
        tap wall5
        tap btn_clothParent
        tap cloth2
    )");
    // Slots are not outfit ids. cloth0 takes the outfit off, stored as -1, and the owned outfits
    // follow by id, so here cloth1 is 2 and cloth2 is 7.
    EXPECT_EQ(DataMgr::Instance().town.dataMall.selectedId, 7);
    Play("tap cloth0");
    EXPECT_EQ(DataMgr::Instance().town.dataMall.selectedId, -1);
    Play(R"(
        tap cloth1
        tap menuTitleBar/btn_close
        tap btn_goSceneMain
        quit
        expect key isWallArr5 2
        expect key isWallArr0 1
        expect key selectCloth 2
        start
    )");
    EXPECT_EQ(SceneMain::Instance().bg->sprite, Sprite("backdrops/harbour"));
}

// His room has the wallpaper in use on its wall and him in the outfit he wears, in a game that has chosen them, and
// again after choosing others.
TEST_F(HouseTest, TheRoomShowsTheWallpaperAndOutfitInUse) {
    OpenHouse(
        "set isWallArr0 int 1\nset isWallArr4 int 2\nset clothState2 int 1\nset clothState7 int 1\nset selectCloth int "
        "7");
    // Both references are held across the tab changes below, so the room must update these same
    // nodes and not rebuild them.
    const Image& wall = *ShownNode("room/image_bg").Get<Image>();
    const Rig& pellwick = *ShownNode("room/pellwick").Get<Rig>();
    EXPECT_EQ(wall.sprite.Name(), "backdrops/night_market");
    // The rig's number is one above the outfit id: 7 wears pellwick_8, 2 wears pellwick_3, and -1
    // the plain pellwick.
    EXPECT_EQ(pellwick.Worn(), "cast/pellwick_8");
    Play(R"(
        tap btn_wallParent
        tap wall0
        tap btn_clothParent
        tap cloth1
        tap btn_beggarStatParent
    )");
    EXPECT_EQ(wall.sprite.Name(), "backdrops/street");
    EXPECT_EQ(pellwick.Worn(), "cast/pellwick_3");
    Play("tap btn_clothParent\ntap cloth0\ntap btn_beggarStatParent");
    EXPECT_EQ(pellwick.Worn(), "cast/pellwick");
}
