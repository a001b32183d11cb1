/*
 * Checks buying and applying dance skins for a single dancer, for the kid and for the group.
 * Buying runs from the skin's button through the choice of currency to a confirmation, and
 * applying is a separate step afterwards. The tests follow both through the popups, the saved
 * keys, the income, the animator's Dance number and the logged events.
 */
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/actor.h"
#include "support/game_test.h"

using DanceTest = GameTest;

TEST_F(DanceTest, ARefusedOrCancelledPurchaseChangesNothing) {
    // 49 is one short of the 50 that a skin costs in mana and of the 50 gold mana for the group
    // dance.
    StartAfterIntro("set mana int 49\nset goldmana int 49");
    Play(R"(
        tap tab_danceskin
        tap backsu/m_Dance2/btn_buy
        tap btn_DanceBuyWithMana
        tap btn_CheckBuyYes
        expect text defaultPopup Not enough mana
        key back
        tap backsu/m_Dance2/btn_buy
        tap btn_DanceBuyWithGoldMana
        tap btn_CheckBuyNo
        tap groupDance/btn_Buy
        tap btn_GroupDanceBuyWithGoldMana
        expect text groupdanceCheckBoughtPopup 50 gold mana
        tap btn_CheckBuyGroupDanceYes
        expect text defaultPopup Not enough gold mana
        quit
        expect key backsu1 false
        expect key CheckItBuyGroupDance false
        expect key mana 49
        expect key goldmana 49
    )");
}

TEST_F(DanceTest, ASecondSkinRaisesTheIncomeAndApplyingItBringsAHiddenDancerBack) {
    StartAfterIntro("set goldmana int 5\nset albaLevel0 int 10\nset albaIsHide0 bool true\nset backsu1 bool true");
    // Buying alone leaves the dancer hidden, and applying the skin brings him back.
    Play(R"(
        tap tab_danceskin
        tap backsu/m_Dance3/btn_buy
        tap btn_DanceBuyWithGoldMana
        tap btn_CheckBuyYes
        expect hidden albaParent/0
        tap backsu/m_Dance3/btn_apply
        expect shown albaParent/0
        key back
        tap tab_alba
        expect text alba/0/txt_buff +30%
    )");
    // With the buff of +30%, 550 a second becomes 715.
    EXPECT_EQ(DataMgr::Instance().cashPerSeconds, 715);
    // Skins count from 0 here, so the button m_Dance3 sets Dance to 2.
    EXPECT_EQ(SceneMain::Instance().Dancer(0).m_Animator->GetInt("Dance"), 2);
    EXPECT_EQ(Logged("Dance_alba0_2_goldmana"), 1);
}

TEST_F(DanceTest, TheKidHasSkinsWithoutBeingAPartTimer) {
    StartAfterIntro("set mana int 50");
    Play(R"(
        tap tab_danceskin
        tap children/m_Dance2/btn_buy
        tap btn_DanceBuyWithMana
        tap btn_CheckBuyYes
        tap children/m_Dance2/btn_apply
        expect key childrenUsedDance 1
    )");
    EXPECT_EQ(SceneMain::Instance().Dancer(DataAlbaDance::KID).m_Animator->GetInt("Dance"), 1);
    // The part-timers take the numbers 0 to 17, so the kid is logged as 18.
    EXPECT_EQ(Logged("Dance_alba18_1mana"), 1);
}

TEST_F(DanceTest, TheGroupDanceIsSavedWithItsPaymentAndIsNotAppliedByBuying) {
    StartAfterIntro("set mana int 500");
    // The kill comes right after the purchase, so the ownership and the payment of all 500 mana
    // must already be saved together. A save holding just one of them would give the dance away or
    // take the mana for nothing.
    Play(R"(
        tap tab_danceskin
        tap groupDance/btn_Buy
        tap btn_GroupDanceBuyWithMana
        expect text groupdanceCheckBoughtPopup 500 mana
        tap btn_CheckBuyGroupDanceYes
        expect shown groupDance/btn_Apply
        kill
        expect key CheckItBuyGroupDance true
        expect key CheckItApplyGroupDance false
        expect key mana 0
    )");
}
