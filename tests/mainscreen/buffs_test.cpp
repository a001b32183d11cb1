/*
 * Checks the two timed buffs of the main screen, the gold buff and auto touch: how ads extend
 * them, when their time counts down and what their buttons show. Time passes through scripted
 * waits, and the results are read from the countdown texts, the cash and the keys. Auto touch that
 * is owned follows other rules than auto touch from an ad, so it has a test of its own.
 */
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "playtest/nodes.h"
#include "support/game_test.h"

using BuffsTest = GameTest;

TEST_F(BuffsTest, AGoldBuffAdAddsTenMinutesUpToAnHour) {
    StartAfterIntro("set noads bool true");
    Play("tap btn_goldBuff");
    EXPECT_EQ(Read("goldBuffPopup/txt_time"), "00:00");
    // An ad adds 600 seconds up to a limit of 3600: 2900 becomes 3500, shown as 58:20, while 3100
    // would become 3700 and stops at 60:00.
    for (const auto& [before, after] : {std::pair{0, "10:00"}, {2900, "58:20"}, {3100, "60:00"}}) {
        DataMgr::Instance().main.goldBuffTime = before;
        Play("tap btn_watchAd");
        EXPECT_EQ(Read("goldBuffPopup/txt_time"), after);
    }
    // Stamps count from 0, so three ads tick stamp2 and leave stamp3 empty.
    Play(R"(
        expect shown stamp2/checkMark
        expect hidden stamp3/checkMark
        key back
        expect hidden goldBuffPopup
        expect text txt_goldBuff x1.5
    )");
}

TEST_F(BuffsTest, TheSixthAdDoublesAndBlocksASeventhUntilItsTimeRunsOut) {
    StartAfterIntro("set noads bool true\nset goldBuffAdCnt int 5\nset goldBuffPrevTime string 2026/03/02");
    // With five ads counted, the first tap is the sixth and the second must do nothing, or the
    // time would be 1200 instead of 600. Once the time has run out the count starts afresh, so the
    // next ad is number 1.
    Play(R"(
        tap btn_goldBuff
        repeat 2 tap btn_watchAd
        expect key goldBuffTime 600
        expect text btn_watchAd 00:10:00
        expect text txt_goldBuff x2
        wait 602
        expect hidden txt_goldBuff
        expect hidden stamp0/checkMark
        expect text btn_goldBuff x1.5
        tap btn_watchAd
        expect key goldBuffAdCnt 1
    )");
}

TEST_F(BuffsTest, BothCountWhileTheScreenIsHiddenButNotWhileAway) {
    StartAfterIntro("set goldBuffTime int 300\nset adAutoTouchTime int 300");
    Play("quit\naway 1000\nstart");
    SceneMain::Instance().GetNode().Hide();
    Play("wait 10");
    SceneMain::Instance().GetNode().Show();
    // Of the 300 seconds, 10 pass with the screen hidden and 5.5 with it shown, and the 1000 away
    // do not count. That leaves about 284.5, which one text shows as 04:45 and the other as 04:44.
    Play(R"(
        wait 5.5
        expect text goldBuff/txt_time 04:45
        expect text autoTouch/txt_time 04:44
    )");
}

TEST_F(BuffsTest, AutoTouchFromAnAdTapsRunsOutAndCanBeRenewedAtOnce) {
    StartAfterIntro("set noads bool true");
    Play("tap btn_autoTouch\nexpect text autoTouch/txt_time 10:00\nwait 10.05");
    // Ten taps a second for ten seconds, at 11 each.
    EXPECT_EQ(DataMgr::Instance().cash, 100 * 11);
    // Tapping the button while the time runs does not extend it. After it has run out, the same
    // button starts a full ten minutes again.
    Play(R"(
        tap btn_autoTouch
        expect text autoTouch/txt_time 09:50
        wait 590
        expect text btn_autoTouch Auto
        expect hidden autoTouch/txt_time
        tap btn_autoTouch
        wait 10.5
        expect text autoTouch/txt_time 09:50
    )");
}

TEST_F(BuffsTest, OwnedAutoTouchIsASwitchWhateverAdTimeWasLeft) {
    StartAfterIntro("set autotouch bool true\nset adAutoTouchTime int 100");
    Play("wait 1\ntap btn_autoTouch\nexpect text btn_autoTouch Off");
    const double cash = DataMgr::Instance().cash;
    EXPECT_GT(cash, 0);
    Play("wait 1");
    EXPECT_EQ(DataMgr::Instance().cash, cash);
    // Switching it off lasts for the session: after a restart it is on again.
    Play("quit\nstart\nexpect text btn_autoTouch On");
}

// The countdowns used to touch their buttons and read as part of them: each now sits on a dark tag of its own, clear of
// its button, and the tag goes with the countdown.
TEST_F(BuffsTest, EachCountdownSitsOnItsOwnTagClearOfItsButton) {
    StartAfterIntro("set goldBuffTime int 300\nset adAutoTouchTime int 300");
    for (const std::string row : {"goldBuff", "autoTouch"}) {
        SCOPED_TRACE(row);
        const Rect time = ShownNode(row + "/txt_time").CanvasRect();
        const Rect tag = ShownNode(row + "/timeTag").CanvasRect();
        const Rect button = ShownNode(row + "/btn_" + row).CanvasRect();
        // The overlap equals the text's own rectangle just when the text lies wholly inside the
        // tag.
        EXPECT_EQ(tag.Intersect(time), time);
        EXPECT_GE(button.min.x - tag.max.x, 10);
    }
    Play("wait 301\nexpect hidden goldBuff/timeTag\nexpect hidden autoTouch/timeTag");
}
