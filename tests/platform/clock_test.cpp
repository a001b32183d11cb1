/*
 * Reads dates in several written forms, then checks game time against a virtual device whose boot
 * time, uptime and boot id the test moves by hand.
 */
#include "support/game_test.h"

TEST(DateTextTest, ReadsTheFormsThatSavesAndServersUse) {
    for (const char* text : {"2024/03/05 21:07:00", "2024.03.05 21:07:00", "2024-03-05T21:07\n",
                             "2024-3-5 오후 9:07:00", "03/05/2024 21:07:00"}) {
        ASSERT_TRUE(ParseDate(text)) << text;
        EXPECT_EQ(DateText(*ParseDate(text)), "2024/03/05 21:07:00") << text;
    }
    // Twelve in the morning, written with the Korean marker, is hour 0, just as nine in the
    // afternoon above is hour 21.
    EXPECT_EQ(GeneralDateText(*ParseDate("2024-03-05 오전 12:00:09")), "03/05/2024 00:00:09");
    EXPECT_EQ(ParseDate(DateText(MIN_DATE)), MIN_DATE);
    for (const char* text :
         {"", "soon", "2023/02/29 10:00:00", "2024/03/05 24:00:00", "2024/03/05 10", "0000/01/01", "2024/259/01"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

using ClockTest = SceneTest;

TEST_F(ClockTest, TheSteadyClockIgnoresTheSystemClockAndNeverRunsBackwards) {
    VirtualDevice& device = player.device;
    const auto gainedOverRestart = [&](const Action& meanwhile) {
        const DateTime before = Clock::SteadyNow();
        // A new value each time gives the flush a change to write before the kill.
        Store::Instance().Set("change", Store::Instance().GetInt("change", 0) + 1);
        Store::Instance().Flush();
        player.Kill();
        meanwhile();
        player.Launch();
        return Clock::SteadyNow() - before;
    };
    const auto reboot = [&](std::chrono::hours clockChange) {
        // The uptime restarts at zero, so the change of the system clock has to go into the boot
        // time.
        device.bootTime = device.UnixTime() + clockChange;
        device.uptime = 0s;
        device.bootId += '+';
    };

    const DateTime start = Clock::SteadyNow();
    device.bootTime += 1000h;
    EXPECT_EQ(Clock::SteadyNow(), start);
    EXPECT_EQ(Clock::LocalNow(), start + 1000h);

    // Within one boot the uptime counts: 2 hours pass, whatever the system clock says. After a
    // reboot only the system clock is left to compare, and a loss counts as 0.
    EXPECT_EQ(gainedOverRestart([&] { device.uptime += 2h, device.bootTime += 500h; }), 2h);
    EXPECT_EQ(gainedOverRestart([&] { reboot(5h); }), 5h);
    EXPECT_EQ(gainedOverRestart([&] { reboot(-50h); }), 0h);
    // The 50 hours lost before are not owed: the next gain counts in full from the new reading.
    EXPECT_EQ(gainedOverRestart([&] { reboot(1h); }), 1h);
}
