/*
 * Checks the doll machine: paying for a draw, which dolls it can give, and how its popups behave
 * when something else happens meanwhile. A confirmed draw plays its capsule in dollAnimPopup and
 * ends in dollPopup, so the tests wait two seconds between the two.
 */
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "support/game_test.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

class DollTest : public GameTest {
protected:
    // Confirms the purchase without waiting for the outcome, so a caller can act while the capsule
    // is still playing.
    void Draw() { Play("tap btn_buyMana\ntap btn_purchasePopupYes"); }
};

TEST_F(DollTest, TheRefusalStaysInViewWithNothingDeadBeneathIt) {
    StartAfterIntro("set mana int 19\nset goldmana int 1");
    Play("tap tab_doll");
    Draw();
    Play(R"(
        expect text defaultPopup Not enough mana
        expect hidden purchasePopup
        tap btn_defaultPopupYes
        tap btn_buyGoldMana
        tap btn_purchasePopupYes
        expect text defaultPopup Not enough gold mana
    )");
    // One mana short of the price of 20, so no doll was given and no mana taken.
    EXPECT_EQ(std::ranges::max(DataMgr::Instance().main.dataDoll.dollArr), 0);
    EXPECT_EQ(DataMgr::Instance().mana, 19);
}

TEST_F(DollTest, OnlyDollsThatAreNotFullAreDrawnUntilTheMachineIsEmpty) {
    StartAfterIntro(R"(
        set mana int 1000
        set dollArr0 int 100
        set dollArr1 int 98
        set dollArr2 int 99
        set dollArr3 int 100
        set dollArr4 int 97
    )");
    Play("tap tab_doll");
    // A doll is full at 100, so there is room for 2 + 1 + 3 = 6 more. Drawing a full doll even
    // once would leave another one short.
    for (int draw = 0; draw < 6; ++draw) {
        Draw();
        Play("wait 2\ntap btn_dollPopupYes");
    }
    EXPECT_EQ(DataMgr::Instance().GetSecondsBuff(), 500 * 30);
    EXPECT_EQ(Logged("Doll_mana"), 6);
    Play(R"(
        expect text dollList/1/txt_info +5000%
        expect text dollList/2/txt_info +100s
        tap btn_buyGoldMana
        expect text defaultPopup The machine is empty
        expect hidden purchasePopup
    )");
}

TEST_F(DollTest, TheDrawFinishesAndFreesTheBackKeyWhenItsTabIsHidden) {
    StartAfterIntro("set mana int 20");
    Play("tap tab_doll");
    Draw();
    // Leaves the doll tab with the draw still running, which must neither stop it nor keep the
    // back key blocked.
    SceneMain::Instance().ChangeMenu(eMENU::main);
    Play(R"(
        tap tab_alba
        wait 2
        expect shown dollPopup
        key back
        expect hidden dollPopup
        expect shown menuParent/alba
    )");
}

TEST_F(DollTest, TheDrawClosesItsOwnCapsuleAndNotWhatLiesOnTop) {
    StartAfterIntro("set mana int 20");
    Play("tap tab_doll");
    Draw();
    // News now lies above the capsule. A draw that closed the topmost popup at its end would
    // remove News and leave the capsule behind.
    Popup::Instance().ShowTextPopup("News");
    Play("wait 2\nexpect hidden dollAnimPopup\nkey back\nexpect text textPopup News");
    EXPECT_EQ(PopupMgr::Instance().popupsCount(), 2);
}
