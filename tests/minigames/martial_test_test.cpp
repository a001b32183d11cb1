#include "minigames/martial_test/martial_test.h"

#include "core/data_mgr.h"
#include "support/playing_well.h"
#include "town/town_visit.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

class MartialTestTest : public TownVisitTest {
protected:
    static DataTown& Town() { return DataMgr::Instance().town; }
    static bool MiniGame() { return InputMgr::Instance().isMiniGame; }

    /// Into the gym, where the belt test waits when the attendance makes it a test day.
    void Open(std::string_view setUp, const char* button) {
        StartInTown(setUp);
        Enter("martialGym");
        Play("tap " + std::string(button) + "\nexpect shown martialTest/btn_gameStart");
    }

    void PlayWell() { StrikeEveryBoard(player); }
};

}  // namespace

TEST_F(MartialTestTest, AGoodPlayerPassesTheFirstBeltTestAndIsPaidOnce) {
    Open("set martialGymAttendNum int 10\nset mana int 5", "btn_test");
    Play("expect text martialTest/txt_title Yellow Belt Test\nexpect text martialTest/txt_infoGoal 20 in a row");
    PlayWell();
    EXPECT_EQ(Town().martialBelt, 1);
    EXPECT_EQ(Town().martialGymAttendNum, 11);
    Play("expect text defaultPopup Yellow Belt\nkey back\nexpect hidden defaultPopup");
    EXPECT_EQ(DataMgr::Instance().mana, 5 + MartialTest::REWARD_MANA);
    Play("tap martialTest/btn_gameExit\nexpect hidden martialTest\nkill\nexpect key mana 8\nexpect key martialBelt 1");
}

TEST_F(MartialTestTest, APlayerWhoDoesNothingFailsAndMayRetryForMana) {
    Open("set martialGymAttendNum int 10\nset mana int 1", "btn_test");
    Play("tap martialTest/btn_gameStart\nwait 8");
    Play("expect text defaultPopup Yellow Belt\ntap btn_defaultPopupYes\nexpect shown martialTest/btn_restartWithMana");
    EXPECT_EQ(Town().martialBelt, 0);
    EXPECT_EQ(Town().martialGymAttendNum, 10);
    EXPECT_TRUE(MiniGame());
    Play("tap martialTest/btn_restartWithMana\nexpect shown martialTest/btn_gameStart\nexpect key mana 0");
    Play("tap martialTest/btn_gameStart\nwait 8\ntap btn_defaultPopupYes\ntap martialTest/btn_restartWithMana");
    Play("expect text defaultPopup mana\ntap btn_defaultPopupYes\nexpect shown martialTest/btn_gameExit");
}

// An ad's reward sets the same test up again; a player without ads has it at once.
TEST_F(MartialTestTest, AnAdRetriesTheFailedTest) {
    Open("set martialGymAttendNum int 10\nset noads bool true\nset mana int 0", "btn_test");
    Play("tap martialTest/btn_gameStart\nwait 8\ntap btn_defaultPopupYes\ntap martialTest/btn_restartWithAds");
    Play("expect shown martialTest/btn_gameStart\nexpect hidden martialTest/btn_restartWithAds");
    Play("expect text martialTest/txt_title Yellow Belt Test");
    EXPECT_TRUE(MiniGame());
}

TEST_F(MartialTestTest, PracticeCountsAnAttendanceAndPaysNothing) {
    Open("set mana int 2", "btn_training");
    Play("expect text martialTest/txt_title Practice");
    PlayWell();
    Play("expect text defaultPopup Lovely form\ntap btn_defaultPopupYes");
    EXPECT_EQ(Town().martialGymAttendNum, 1);
    EXPECT_EQ(Town().martialBelt, 0);
    EXPECT_EQ(DataMgr::Instance().mana, 2);
}

// The goal grows ten boards a belt and the speed fifty units a belt; practice keeps the goal at its own fixed speed.
TEST_F(MartialTestTest, GoalAndSpeedFollowTheBelt) {
    struct Case {
        int belt;
        const char* button;
        int goal;
        float speed;
    };
    for (const Case c :
         {Case{0, "btn_test", 20, 150}, Case{23, "btn_test", 250, 1300}, Case{23, "btn_training", 250, 250}}) {
        const int attendance = std::string(c.button) == "btn_test" ? 30 : 31;
        Open("set isMenuDones13 bool false\nset martialBelt int " + std::to_string(c.belt) +
                 "\nset martialGymAttendNum int " + std::to_string(attendance),
             c.button);
        const auto& game = *Matches("martialTest").front()->Get<MartialTest>();
        EXPECT_EQ(game.GoalScore(), c.goal) << c.belt << c.button;
        EXPECT_EQ(game.TargetSpeed(), c.speed) << c.belt << c.button;
        EXPECT_EQ(game.IsTraining(), std::string(c.button) == "btn_training");
        Play("kill");
    }
}

// A touch before any board has been placed, or while the one to strike is still far off, does nothing at all.
TEST_F(MartialTestTest, ATouchWithNothingToStrikeDoesNothing) {
    Open("set martialGymAttendNum int 10", "btn_test");
    auto& game = *Matches("martialTest").front()->Get<MartialTest>();
    Play("tap martialTest/btn_gameStart");
    player.Touch(MAT_STRIKE);
    player.Touch(MAT_STRIKE);
    EXPECT_EQ(game.Score(), 0);
    Play("wait 1");
    EXPECT_EQ(Town().martialGymAttendNum, 10);
    Play("expect hidden martialTest/btn_gameExit\nexpect hidden defaultPopup");
}

// However the player leaves in mid-round, nothing is paid, the flag is cleared and the town's music is back; the next
// visit, the next day, plays from the start.
TEST_F(MartialTestTest, LeavingInMidRoundPaysNothingAndTheNextVisitPlays) {
    for (const char* leave : {"tap menuTitleBar/btn_close", "key back"}) {
        Open("set martialGymAttendNum int 10\nset martialBelt int 0\nset mana int 4\nset isMenuDones13 bool false",
             "btn_test");
        Play("tap martialTest/btn_gameStart\nwait 2\n" + std::string(leave) + "\nwait 2");
        EXPECT_FALSE(MiniGame()) << leave;
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town)) << leave;
        Play("expect hidden defaultPopup\nexpect shown map_martialGym");
        EXPECT_EQ(Town().martialBelt, 0);
        EXPECT_EQ(DataMgr::Instance().mana, 4);
        Play("tap btn_nextDay\ntap btn_usePopupYes");
        Enter("martialGym");
        Play("tap btn_test\nexpect shown martialTest/btn_gameStart");
        PlayWell();
        EXPECT_EQ(Town().martialBelt, 1) << leave;
        Play("kill");
    }
}
