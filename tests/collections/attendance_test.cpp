/*
 * Drives the seven attendance cards by script and checks which day pays for a given streak and
 * last claim time. StartWithStreak plants both values before the game starts, and ClaimedDay
 * presses the cards and finds the payer by the change in the two currencies. Tests that need
 * another date move the device's clock before the game is started, because the expected days are
 * worked out against the date of that clock.
 */
#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

class AttendanceTest : public GameTest {
protected:
    /// Today is 2 March 2026.
    void StartWithStreak(int days, const std::string& lastClaim) {
        StartAfterIntro(Indexed("set attendanceDay int ", days) + "\nset saveTime string \"" + lastClaim + '"');
    }

    /// Presses every card, the last first, and returns the one that paid, or -1.
    int ClaimedDay() {
        Play("tap btn_attendanceRecord\nwait 0.3");
        const auto& data = DataMgr::Instance();
        int claimed = -1;
        for (int day = 6; day >= 0; --day) {
            // Both currencies are summed, so a payout in either one shows as a change.
            const int before = data.mana + data.goldmana;
            Play(Indexed("tap btn_day", day));
            if (data.mana + data.goldmana != before) {
                // The exchange hands back the earlier value, so a second payout in the same round
                // fails here while the loop goes on.
                EXPECT_EQ(std::exchange(claimed, day), -1);
            }
        }
        return claimed;
    }
};

TEST_F(AttendanceTest, WholeDatesDecideWhichDayIsDue) {
    struct Case {
        int days;
        const char* lastClaim;
        int due;
    };
    // Days count from 0, so a streak of 3 makes card 3 due. One second before midnight yesterday
    // continues the streak and midnight today blocks it. The February and 2025 dates resemble
    // today or yesterday in day or month only and must restart at 0. A full week restarts as well,
    // unless it was claimed today, and the values 99 and -4 must do no harm.
    for (const auto [days, lastClaim, due] : {Case{3, "2026/03/01 23:59:59", 3},
                                              {3, "2026/03/02 00:00:00", -1},
                                              {3, "2026/02/28 23:59:59", 0},
                                              {3, "2026/02/02 10:00:00", 0},
                                              {3, "2026/02/01 10:00:00", 0},
                                              {3, "2025/03/01 10:00:00", 0},
                                              {7, "2026/03/02 09:00:00", -1},
                                              {7, "2026/03/01 09:00:00", 0},
                                              {7, "2026/02/02 09:00:00", 0},
                                              {99, "2026/03/02 09:00:00", -1},
                                              {-4, "no date", 0}}) {
        StartWithStreak(days, lastClaim);
        EXPECT_EQ(ClaimedDay(), due) << days << " days, last on " << lastClaim;
        Play("kill");
    }
}

TEST_F(AttendanceTest, AWeekFinishedOnTheLastOfAMonthDoesNotRestartThatDay) {
    // 2 March plus 29 days is 31 March, the date of the planted claim.
    player.device.uptime += 29 * 24h;
    StartWithStreak(7, "2026/03/31 09:00:00");
    EXPECT_EQ(ClaimedDay(), -1);
}

TEST_F(AttendanceTest, AFinishedWeekRestartsAtLoadOnlyOnceTheTimeIsKnown) {
    StartWithStreak(7, "2026/03/01 09:00:00");
    // Starting the game leaves the finished week at 7; the scene load that follows resets it to 0.
    EXPECT_EQ(DataMgr::Instance().option.dataAttendance.attendanceDay, 7);
    Scene::Instance().Load(GAME_SCENE);
    Play("wait 0.1");
    EXPECT_EQ(DataMgr::Instance().option.dataAttendance.attendanceDay, 0);
}

TEST_F(AttendanceTest, ThePassTriplesTheRewardAndTheClaimSurvivesAKill) {
    Play("set attendence bool true");
    StartWithStreak(6, "2026/03/01 09:00:00");
    EXPECT_EQ(ClaimedDay(), 6);
    // The streak of 6 plus this claim gives the stored 7. The keys are read after a kill, so the
    // claim must have been saved by then.
    Play(R"(
        expect shown btn_day6/img_double
        kill
        expect key attendanceDay 7
        expect key mana 35
        expect key goldmana 11
    )");
}

TEST_F(AttendanceTest, AClockSetBackMissesNoDayAndTheStreakGoesOnTheNextDay) {
    // Three days claimed, the last on that date; today is 2 March, then 3 March.
    struct Case {
        const char* lastClaim;
        int dueToday;
        int dueTomorrow;
    };
    const auto bootTime = player.device.bootTime;
    // The last two dates lie ahead of the clock. On 3 March the date of 7 March is still ahead,
    // yet day 3 is due, so a future date may block today only.
    for (const auto [lastClaim, dueToday, dueTomorrow] : {Case{"2026/03/02 09:00:00", -1, 3},
                                                          {"2026/03/01 09:00:00", 3, 4},
                                                          {"2026/02/28 09:00:00", 0, 1},
                                                          {"2026/03/03 09:00:00", -1, 3},
                                                          {"2026/03/07 09:00:00", -1, 3}}) {
        // Each case ends a day later than it began, so the clock is put back first.
        player.device.bootTime = bootTime;
        StartWithStreak(3, lastClaim);
        EXPECT_EQ(ClaimedDay(), dueToday) << "last on " << lastClaim;
        // Without a claim the streak stays at 3; claiming day n leaves n + 1, so a restart at day
        // 0 leaves 1.
        EXPECT_EQ(DataMgr::Instance().option.dataAttendance.attendanceDay, dueToday == -1 ? 3 : dueToday + 1);
        Play("kill");
        player.device.bootTime += 24h;
        // Starts without planting anything, so the streak and date are those the game itself
        // saved.
        Play("start");
        EXPECT_EQ(ClaimedDay(), dueTomorrow) << "the day after, last on " << lastClaim;
        Play("kill");
    }
}
