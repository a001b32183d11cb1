#include "services/account/account_mgr.h"

#include <limits>

#include "core/data_mgr.h"
#include "support/game_test.h"

using AccountTest = GameTest;

// The donation board counts in units of 1e16, and a total too large for its score stays at the top of it.
TEST_F(AccountTest, TheDonationScoreCountsWholeUnitsAndStopsAtTheLargestScore) {
    StartAfterIntro();
    DataDonate& donate = DataMgr::Instance().town.dataDonate;
    struct Case {
        int freeLevel;
        int64_t score;
    };
    // About 9.9e15, 2.7e16, 5.5e51, and past the largest double.
    for (const Case& c : {Case{0, 0}, Case{216, 0}, Case{250, 2}, Case{3000, std::numeric_limits<int64_t>::max()},
                          Case{30000, std::numeric_limits<int64_t>::max()}}) {
        donate.freeLevel = c.freeLevel;
        EXPECT_EQ(LeaderBoard::GetValue(eLEADERBOARD::donateKing), c.score) << c.freeLevel;
    }
}

// The form for an action signs in and then runs it, without touching what the next start does; signed in already,
// it does nothing, and a failed sign-in runs nothing.
TEST_F(AccountTest, SigningInForAnActionRunsItOnlyAfterASignInOfItsOwn) {
    StartAfterIntro("set TryLogin int 0");
    AccountMgr& account = AccountMgr::Instance();
    int runs = 0;
    Play("net down");
    account.Login([&runs] { ++runs; }, false);
    Play("wait 0.1\nnet up");
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(account.IsLogin());

    account.Login([&runs] { ++runs; }, false);
    Play("wait 0.1\nexpect key TryLogin 0");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(account.IsLogin());
    EXPECT_EQ(Logged("Login"), 0);

    account.Login([&runs] { ++runs; }, false);
    Play("wait 0.1");
    EXPECT_EQ(runs, 1);
}

// Leaving through the settings remembers whether the player was signed in, and the next start follows it.
TEST_F(AccountTest, SaveAndLeaveRemembersWhetherThePlayerWasSignedIn) {
    for (const bool signedIn : {false, true}) {
        StartAfterIntro(signedIn ? "set TryLogin int 1" : "set TryLogin int 0");
        Play("wait 0.1");
        EXPECT_EQ(AccountMgr::Instance().IsLogin(), signedIn);
        Play("tap btn_option\ntap btn_quit\ntap btn_quitSave\nwait 0.6");
        Play(signedIn ? "expect key TryLogin 1" : "expect key TryLogin 0");
        Play("start\nwait 0.1");
        EXPECT_EQ(AccountMgr::Instance().IsLogin(), signedIn);
        Play("quit");
    }
}

// Leaving by way of the cloud signs in first, and opens the cloud page only after a sign-in that succeeded.
TEST_F(AccountTest, LeavingByTheCloudOpensItsPageOnlyOnceSignedIn) {
    StartAfterIntro("set TryLogin int 0");
    Play(R"(
        tap btn_option
        tap btn_quit
        net down
        tap btn_quitCloudSave
        wait 0.3
        expect hidden option/cloud
        net up
        tap btn_quitCloudSave
        wait 0.3
        expect shown option/cloud
        expect key TryLogin 0
    )");
}
