/*
 * Checks the quest list: claiming stages, what each quest counts, the badge on the quest button,
 * and the repair of stored stages. The tests plant progress in the save or unlock cards directly,
 * press a row's button and read its label. A press on an unfinished stage pays nothing, so
 * pressing more often than there are stages shows where a quest stops.
 */
#include "collections/quests/quest.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/config.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

class QuestTest : public GameTest {
protected:
    static Quest& Row(int index) { return *DataMgr::Instance().option.dataQuest.questArr[index]; }
};

TEST_F(QuestTest, EachStagePaysOnceAndAFourStageQuestEndsEarly) {
    StartAfterIntro("set cash double 1e20\nset beggarLevel int 600");
    Play("tap btn_quest");
    // Six presses exceed the four stages of quest 0 and the five of quest 1, so the surplus ones
    // must pay nothing.
    for (int press = 0; press < 6; ++press) Play("tap quest/0/btn_get\ntap quest/1/btn_get");
    EXPECT_EQ(Row(0).rewardArr[3]->color, Config::COLOR_NONALPHA);
    // Quest 0 has no fifth stage, so its last reward stays grey.
    EXPECT_EQ(Row(0).rewardArr[4]->color, Config::COLOR_GRAY);
    Play(R"(
        expect text quest/0/txt_reward Completed
        expect text quest/1/txt_reward Completed
        expect hidden quest/1/image_icon
        kill
        expect key questLevel0 4
        expect key questLevel1 5
        expect key mana 55
        expect key goldmana 11
    )");
}

TEST_F(QuestTest, IncomeQuestsCountBuffsButNotBoosts) {
    StartAfterIntro("set beggarLevel int 300\nset cashPerTabLevel int 4");
    SceneMain::Instance().onBoostCashPerTab = true;
    // Makes sure that the boost really lifts the income above 100K, as the quest must still read
    // 82K680 and remain unclaimed.
    ASSERT_GT(DataMgr::Instance().GetTotalCashPerTab(), 1e5);
    Play("tap btn_quest\ntap quest/3/btn_get\nexpect text quest/3/txt_reward 82K680$");
    EXPECT_EQ(Row(3).currentLevel, 0);
}

TEST_F(QuestTest, TheCardQuestCountsOnlyTheCardsOfItsStage) {
    StartAfterIntro("set questLevel5 int 1");
    auto& cartoons = CartoonMgr::Instance();
    for (int card = 0; card < 60; ++card) {
        // Unlocks 59 of the 60 cards. This stage must read only 19, which proves that it counts
        // its own cards and that card 39 is one of them.
        if (card != 39) cartoons.Unlock(eCARTOON::wealth, card);
    }
    cartoons.Unlock(eCARTOON::company, 9);
    Play("tap btn_quest\ntap quest/5/btn_get\nexpect text quest/5/txt_reward 19 cards/");
    // Completes this stage; the next one is already full, so two presses lead to the company
    // cards, where only card 9 counts.
    cartoons.Unlock(eCARTOON::wealth, 39);
    Play(R"(
        tap btn_quest
        tap quest/5/btn_get
        tap quest/5/btn_get
        expect text quest/5/txt_name company cards
        expect text quest/5/txt_reward 1 cards/
    )");
}

TEST_F(QuestTest, TheBadgeFollowsLevelUpsPurchasesAndMenuChanges) {
    const std::pair<const char*, const char*> cases[] = {
        {"set albaLevel0 int 99", "tap tab_alba\ntap alba/0/image_buy"},
        {"set albaLevel0 int 0\nset questLevel5 int 3", "tap tab_company\ntap company/0/image_buy"},
    };
    for (const auto& [setUp, deed] : cases) {
        // Quest 1 is set to its end so that it cannot light the badge in place of the deed.
        StartAfterIntro(std::string("set cash double 1e40\nset questLevel1 int 5\n") + setUp);
        // Nine of the ten company cards are open, so in the second case buying company 0 brings
        // the last one.
        for (int card = 1; card < 10; ++card) CartoonMgr::Instance().Unlock(eCARTOON::company, card);
        Play("expect hidden btn_quest/image_new");
        Play(deed);
        Play("expect shown btn_quest/image_new\nkill");
    }

    StartAfterIntro("set cash double 0\nset questLevel1 int 0\nset questLevel5 int 0");
    // Earning cash alone does not refresh the badge; opening and closing a menu does.
    DataMgr::Instance().AddCash(1e9);
    Play("expect hidden btn_quest/image_new\ntap tab_beggar\nkey back\nexpect shown btn_quest/image_new");
}

TEST_F(QuestTest, StoredStagesAreBroughtIntoRangeAndTheNinthIsKeptUnseen) {
    // Quest 0 has four stages, so 5 becomes 4, while 99 becomes 5 in a quest of five. Quest 8 has
    // no row, but its stored 2 must survive the next save.
    StartAfterIntro("set questLevel0 int 5\nset questLevel1 int -3\nset questLevel4 int 99\nset questLevel8 int 2");
    Play(R"(
        tap btn_quest
        expect hidden quest/8
        quit
        expect key questLevel0 4
        expect key questLevel1 0
        expect key questLevel4 5
        expect key questLevel8 2
    )");
}

TEST_F(QuestTest, TheTownQuestsCountTheDaysLivedAndEveryItemFound) {
    StartAfterIntro("set townTotalDay int 30\nset beggarItemCount0 int 7\nset beggarItemCount38 int 2");
    Play("tap btn_quest");
    // Thirty days pass two stages of quest 6, and the third press finds 30 of 100. The items add
    // up to 7 + 2 = 9, one short of the first stage of quest 7.
    for (int press = 0; press < 3; ++press) Play("tap quest/6/btn_get\ntap quest/7/btn_get");
    EXPECT_EQ(Row(6).currentLevel, 2);
    EXPECT_EQ(Row(7).currentLevel, 0);
    EXPECT_EQ(Read("quest/6/txt_reward"), "30 days/ \\n 100 days");
    EXPECT_EQ(Read("quest/7/txt_reward"), "9 / \\n 10 ");
}
