/*
 * Plays the boosts of the item tab: what they cost, how long they run, what they multiply, when
 * they are refused and which music follows them. Scripts buy and wait, while the tests read or set
 * the purse and the skill and fever flags directly in the singletons. Most waits are chosen around
 * a boost's length, which is 10 seconds unless a doll level lengthens it. The last test covers the
 * mail button, which depends on a setting read at start.
 */
#include "core/data_mgr.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "platform/lang/languages.h"
#include "support/game_test.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

using ShopTest = GameTest;

TEST_F(ShopTest, EachBoostHasItsPriceFactorLengthAndLook) {
    struct Case {
        std::string name;
        std::string look;
        // The first two are what is left of 5 mana and 2 goldmana, not the price: 4 and 2 mean
        // that one mana was paid, 5 and 1 that one goldmana was.
        int mana, goldmana, seconds;
        double perTap, perSecond;
    };
    for (const Case& c : {Case{"boostTab", "boostAura/normal", 4, 2, 13, 10, 1},
                          {"boostSeconds", "bg/boost", 4, 2, 17, 1, 10},
                          {"boostBigTab", "boostAura/big", 5, 1, 10, 100, 1},
                          {"boostBigSeconds", "bg/bigBoost", 5, 1, 10, 1, 100}}) {
        SCOPED_TRACE(c.name);
        // With dollArr3 at 3 boostTab runs 13 seconds and with dollArr4 at 7 boostSeconds runs 17,
        // while the big boosts stay at 10. Some income per second is needed too, or the check of
        // its factor would compare 0 with 0 and pass for any factor.
        StartAfterIntro(R"(
            set mana int 5
            set goldmana int 2
            set albaLevel0 int 5
            set dollArr3 int 3
            set dollArr4 int 7
        )");
        const auto& data = DataMgr::Instance();
        Play("tap tab_item\ntap btn_" + c.name);
        EXPECT_EQ(Read("btn_" + c.name + "/cover"), "00:" + std::to_string(c.seconds));
        EXPECT_EQ(data.mana, c.mana);
        EXPECT_EQ(data.goldmana, c.goldmana);

        Play("key back");
        // Stops 0.2 s short of the boost's length, where the boost must still count. The 0.3 s
        // further down then crosses the end, so the boost is seen on both sides of it.
        player.Wait(c.seconds * 1s - 200ms);
        Play("expect shown buffBar/" + c.name + "\nexpect shown " + c.look);
        EXPECT_DOUBLE_EQ(data.GetTotalCashPerTab(), data.GetCashPerTabNotItem() * c.perTap);
        EXPECT_DOUBLE_EQ(data.GetTotalCashPerSeconds(), data.GetCashPerSecondsNotItem() * c.perSecond);

        Play("wait 0.3\nexpect hidden buffBar/" + c.name + "\nexpect hidden " + c.look);
        EXPECT_EQ(data.GetTotalCashPerTab(), data.GetCashPerTabNotItem());
        EXPECT_EQ(data.GetTotalCashPerSeconds(), data.GetCashPerSecondsNotItem());
        // The next case starts a game of its own with a fresh purse, so this one ends first.
        Play("kill");
    }
}

TEST_F(ShopTest, RefusalsComeInOrderAndChargeNothing) {
    struct Case {
        std::string running, wanted;
        bool skill;
        int purse;
        const char* term;
        // A refusal for want of money shows the currency of the boost that was wanted, a refusal
        // because another boost runs that of the running one.
        const char* picture;
    };
    const char* const MANA = "ui/icons#mana";
    const char* const GOLD = "ui/icons#goldMana";
    StartAfterIntro();
    auto& data = DataMgr::Instance();
    Play("tap tab_item");
    // The rows break several rules at once to show which is checked first. In the first a skill is
    // on, the purse is empty and another boost runs, and the skill is named. In the next two the
    // empty purse comes before the running boost. The last four can pay, so the running boost is
    // what refuses them.
    for (const Case& c : {Case{"Tab", "BigTab", true, 0, "UsingSkillError", GOLD},
                          {"BigTab", "Tab", false, 0, "MsgLackOfMana", MANA},
                          {"Tab", "BigTab", false, 0, "MsgLackOfGoldenMana", GOLD},
                          {"Tab", "BigTab", false, 1, "PressedUsingBoostTab", MANA},
                          {"BigTab", "Tab", false, 1, "PressedUsingBigBoostTab", GOLD},
                          {"Seconds", "BigSeconds", false, 1, "PressedUsingBoostSeconds", MANA},
                          {"BigSeconds", "Seconds", false, 1, "PressedUsingBigBoostSeconds", GOLD}}) {
        SCOPED_TRACE(c.term);
        // One of each pays for whichever boost is to run first; the purse under test is set after
        // that payment.
        data.mana = data.goldmana = 1;
        Play("tap btn_boost" + c.running);
        data.mana = data.goldmana = c.purse;
        SceneMain::Instance().onSkill = c.skill;
        Play("tap btn_boost" + c.wanted + "\nexpect hidden item/btn_boost" + c.wanted + "/cover");
        EXPECT_EQ(Popup::Instance().defaultPopup->txt->Get(), Tr(c.term));
        EXPECT_EQ(Popup::Instance().defaultPopup->image->sprite.Id(), Sprite(c.picture).Id());
        // Both currencies were set to the same amount, so the sum stays 0 or 2 when nothing is
        // charged.
        EXPECT_EQ(data.mana + data.goldmana, 2 * c.purse);
        SceneMain::Instance().onSkill = false;
        // The back key closes the refusal, and 10 seconds outlast the running boost, which would
        // otherwise still be on in the next row.
        Play("key back\nwait 10");
    }
}

TEST_F(ShopTest, TwoKindsRunTogetherAndTheMusicReturnsAfterTheLast) {
    StartAfterIntro();
    const SceneMain& screen = SceneMain::Instance();
    const SoundMgr& sound = SoundMgr::Instance();
    // The first boost runs from 0 to about 10 seconds and the second from 5 to 15. At 11 the first
    // is over, yet the item flag and the goldmana track must stay; at 16 both are over.
    Play("tap tab_item\ntap btn_boostTab\nwait 5\ntap btn_boostBigSeconds\nwait 6");
    EXPECT_TRUE(screen.onItem);
    EXPECT_TRUE(sound.CompareCurrentBGSound(eBG_SOUND::goldmanaItem));
    Play("wait 5");
    EXPECT_FALSE(screen.onItem);
    EXPECT_TRUE(sound.CompareCurrentBGSound(eBG_SOUND::main));

    // With the fever flag up, the track that returns after a boost is the fever's and not the main
    // one.
    screen.fever->isFever = true;
    Play("tap btn_boostTab\nwait 11");
    EXPECT_TRUE(sound.CompareCurrentBGSound(eBG_SOUND::fever));
}

TEST_F(ShopTest, TheQuickBarSharesTheShopsCoversYieldsToTabsAndStaysUnfolded) {
    StartAfterIntro();
    // The boost is bought in the quick bar and read on the shop's cover, so both show the same
    // countdown. After the kill the bar is still unfolded and the mana stays spent, but the boost
    // does not run on.
    Play(R"(
        tap btn_showQuickItem
        wait 0.3
        tap btn_skillInfo
        expect shown skillInfoPopup
        tap btn_skillInfo
        expect hidden skillInfoPopup
        tap quickItem/btn_boostSeconds
        tap tab_item
        expect hidden quickItem
        expect text item/btn_boostSeconds/cover 00:10
        key back
        expect shown quickItem/btn_boostSeconds/cover
        kill
        start
        expect shown btn_hideQuickItem
        expect hidden btn_showQuickItem
        expect hidden quickItem/btn_boostSeconds/cover
        expect key mana 4
    )");
}

TEST_F(ShopTest, TheMailButtonNeedsAnAddress) {
    StartAfterIntro();
    Play("tap tab_item\nexpect hidden item/btn_mail\nkill");
    // Set between the kill and the next start, so that the new game begins with the address.
    UseSettings(R"({"supportAddress": "help@example.org"})");
    Play("start\ntap tab_item\ntap item/btn_mail");
    // Asserted, because the next line reads the first link and must not run on an empty list.
    ASSERT_EQ(player.device.openedLinks.size(), 1u);
    EXPECT_TRUE(player.device.openedLinks[0].starts_with("mailto:help@example.org?"));
}
