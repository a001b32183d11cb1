/*
 * Plays purchases in the mall and the car showroom by scripted taps. A test starts from stored
 * values, opens a shop, presses a buy button and answers the popup. What came of it is read from
 * the screen, from the live DataMgr, or from the stored keys after a kill. The balance matters
 * twice on the way, when the button is pressed and again when the yes is tapped.
 */
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "support/game_test.h"
#include "ui/popups/popup_mgr.h"

class TownShopTest : public GameTest {
protected:
    void OpenMall(std::string_view setUp) {
        StartAfterIntro(setUp);
        Play("tap tab_town\ntap map_mall\ntap enterMenu/btn_yes\ntap btn_cloth");
    }
    void OpenShowroom(std::string_view setUp) {
        StartAfterIntro(setUp);
        Play("tap tab_town\ntap map_CarShowroom\ntap enterMenu/btn_yes");
    }
};

// Declining the first question leaves cloth0 unbought, so the last step can ask for it again with
// mana.
TEST_F(TownShopTest, APriceExactlyMetAsksAndOneShortIsRefused) {
    OpenMall("set cash double 1e11\nset mana int 49");
    Play(R"(
        tap cloth0/btn_buyGold
        expect shown costumePopup
        expect text costumePopup/txt_name Rain Slicker
        tap btn_costumePopupNo
        tap cloth1/btn_buyGold
        expect text defaultPopup Not enough cash
        tap btn_defaultPopupYes
        tap cloth1/btn_buyMana
        expect text defaultPopup Not enough mana
        tap btn_defaultPopupYes
        tap cloth0/btn_buyMana
        expect shown costumePopup
    )");
}

TEST_F(TownShopTest, AnOutfitBoughtWithManaIsSavedWithItsPriceAndCoversItsRow) {
    OpenMall("set mana int 160");
    Play(R"(
        tap cloth3/btn_buyMana
        tap btn_costumePopupYes
        expect text cloth3/image_lock Jogging Suit is yours!
    )");
    // The live list is read before the kill, the stored keys after it: 160 mana less the 10 left
    // makes a price of 150.
    EXPECT_EQ(DataMgr::Instance().town.dataMall.Arr, std::vector<int>{3});
    Play("kill\nexpect key mana 10\nexpect key clothState3 1");
}

TEST_F(TownShopTest, ACarBoughtWithCashIsSavedWithItsPriceAndNamedAboveItsNotice) {
    OpenShowroom("set cash double 6e8");
    Play(R"(
        tap car1/btn_buyGold
        expect text carshowroomPopup/txt_name Station Wagon
        tap btn_carshowroomPopupYes
        expect text car1/image_lock Station Wagon\nis yours!
        kill
        expect key carState1 1
        expect key cash 100000000
    )");
}

// The balance can fall between the question and its answer.
TEST_F(TownShopTest, AYesThatCanNoLongerBePaidForBuysNothing) {
    OpenShowroom("set cash double 1e8\nset mana int 10");
    Play("tap car0/btn_buyGold");
    // Lowered behind the open popup: 1e8 was enough to be asked, 5e7 is not enough to pay. The
    // mana half does the same with 10 and 9.
    DataMgr::Instance().cash = 5e7;
    Play("tap btn_carshowroomPopupYes\nexpect text defaultPopup Not enough cash\ntap btn_defaultPopupYes");
    Play("tap car0/btn_buyMana");
    DataMgr::Instance().mana = 9;
    Play(R"(
        tap btn_carshowroomPopupYes
        expect text defaultPopup Not enough mana
        expect hidden car0/image_lock
    )");
    EXPECT_EQ(DataMgr::Instance().cash, 5e7);
    EXPECT_EQ(DataMgr::Instance().mana, 9);
    Play("kill\nexpect key carState0 0");
}

TEST_F(TownShopTest, TheLastFourOutfitsOpenAtTheirLevelAndABoughtOneStaysBought) {
    // Level 550 opens cloth6 and cloth7 but not cloth8, which waits for 600. The stored state 1
    // makes cloth9 read as owned instead of locked.
    OpenMall("set beggarLevel int 550\nset clothState9 int 1");
    Play(R"(
        expect hidden cloth6/image_lock
        expect hidden cloth7/image_lock
        expect text cloth8/image_lock Unlocks at Pellwick level 600
        expect text cloth8/image_lock Price: 10Qi$ or 500 mana
        expect text cloth9/image_lock Golden Royal Robe is yours!
    )");
}
