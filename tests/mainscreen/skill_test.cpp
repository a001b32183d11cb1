/*
 * Plays the two skills of the beggar tab: buying levels, the rate at which a running skill taps,
 * the level that unlocks them, and the cool-down after a use. The tests write saved keys, start
 * the game on them and often kill it again, so that what they read back is what had been saved by
 * then.
 */
#include <cmath>

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

using SkillTest = GameTest;

TEST_F(SkillTest, ALevelCostsItsNumberAndIsSavedWithItsPayment) {
    StartAfterIntro("set beggarLevel int 250\nset skillLevel0 int 19\nset skillLevel1 int 2\nset mana int 20");
    // The step from level 19 to 20 costs 19 of the 20 mana and leaves 1. That is too little for
    // skill 1 at level 2, which must keep its level.
    Play(R"(
        tap tab_beggar
        tap btn_skill0/image_buy
        expect text btn_skill0/txt_description 1050
        tap btn_skill0
        expect text defaultPopup as good as it gets
        key back
        tap btn_skill1/image_buy
        expect text defaultPopup Not enough mana
        kill
        expect key skillLevel0 20
        expect key skillLevel1 2
        expect key mana 1
    )");
}

// Every tap due in the thirty seconds is paid, and one more after them: the tap due as the skill ends still finds it
// on.
TEST_F(SkillTest, EveryLevelTapsAtItsStatedRate) {
    // The rate is twice the level plus 3, so level 14 taps 31 times a second.
    for (const auto& [level, rate] : {std::pair{1, 5}, {2, 7}, {14, 31}, {20, 43}}) {
        // The pass before has saved a use of this skill; a start time long past keeps its
        // cool-down from blocking this one.
        Play("set skillStartCoolTime1 string \"2020/01/01 00:00:00\"");
        StartAfterIntro("set beggarLevel int 250\nset cash double 0\n" + Indexed("set skillLevel1 int ", level));
        Play("tap tab_beggar\ntap btn_skill1/btn_doSkill\nwait 10");
        const auto& data = DataMgr::Instance();
        // Cash began at 0, so cash divided by the pay of one tap counts the taps: about 310 after
        // ten seconds at level 14, give or take the one due at that moment.
        EXPECT_NEAR(data.cash / data.cashPerTab, 10 * rate, 1) << level;
        EXPECT_TRUE(SceneMain::Instance().onSkill);
        Play("wait 25");
        EXPECT_EQ(std::lround(data.cash / data.cashPerTab), 30 * rate + 1) << level;
        EXPECT_FALSE(SceneMain::Instance().onSkill);
        Play("kill");
    }
}

TEST_F(SkillTest, OnlyAnUnlockedSkillLightsTheUpgradeMark) {
    // One level short of the 200 that unlocks the skill.
    StartAfterIntro("set beggarLevel int 199");
    Play(R"(
        wait 1
        expect hidden tab_beggar/upgrade_mark
        kill
        set beggarLevel int 200
        start
        wait 1
        expect shown tab_beggar/upgrade_mark
    )");
}

TEST_F(SkillTest, ABoostRefusesItAndAUseIsSavedWithItsCoolDown) {
    StartAfterIntro("set beggarLevel int 200");
    // The flag is raised by hand, so no boost has to be bought or waited out.
    SceneMain::Instance().onItem = true;
    Play("tap tab_beggar\ntap btn_skill0/btn_doSkill\nexpect text defaultPopup Wait for the boost\nkey back");
    SceneMain::Instance().onItem = false;
    Play(R"(
        tap btn_skill0/btn_doSkill
        kill
        expect key cash 366000
        start
        tap tab_beggar
        expect shown btn_skill0/image_cool
    )");
}

TEST_F(SkillTest, ACoolDownStoredInTheFutureLastsNoLongerThanUsual) {
    StartAfterIntro("set beggarLevel int 200\nset skillStartCoolTime0 string \"2031/01/01 00:00:00\"");
    // The expected text is the start of 09:50 to 09:59: the wait is cut to just under ten minutes,
    // however far ahead the stored time lies.
    Play("tap tab_beggar\nwait 1\nexpect text btn_skill0/txt_coolTime 09:5");
}
