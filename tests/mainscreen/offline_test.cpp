#include "core/data_mgr.h"
#include "support/game_test.h"

namespace {

class OfflineTest : public GameTest {
protected:
    /// With an income of 10 a second, so that a second away earns 0.5.
    void Leave(std::string_view setUp = "") {
        Play("set albaLevel0 int 1");
        StartAfterIntro(setUp);
        Play("quit\nset cash double 0");
    }

    /// Starting up takes this long by itself.
    void ReturnAfter(Ticks away) {
        player.device.uptime += away - 200ms;
        Play("start");
    }
};

}  // namespace

TEST_F(OfflineTest, MoreThanAMinuteEarnsAndAtMostFortyEightHours) {
    for (const auto& [away, earned] :
         {std::pair<Ticks, const char*>{60s, ""}, {60'500ms, "\\n30$"}, {100h, "\\n86K400$"}}) {
        Leave();
        ReturnAfter(away);
        Play(*earned ? "expect text remainTimePopup " + std::string(earned) + "\nkey back"
                     : "expect hidden remainTimePopup");
        Play("quit");
    }
}

TEST_F(OfflineTest, ThePanelShowsTheBonusThatIsPaid) {
    Leave("set dollArr1 int 5");
    ReturnAfter(1h);
    // The second back closes the new-game banner that follows the receipt.
    Play(
        "tap btn_check\nexpect text defaultPopup = 6K300$\nrepeat 2 key back\ntap tab_beggar\n"
        "expect text txt_LogoutBuff +250%");
}

TEST_F(OfflineTest, UnpaidTimeSurvivesAQuitAndAKillAndIsPaidOnce) {
    Leave();
    ReturnAfter(1h);
    Play("expect text remainTimePopup 1K800$\nquit");
    ReturnAfter(1h);
    Play(R"(
        expect text remainTimePopup 3K600$
        kill
        start
        key back
        kill
        start
        expect hidden remainTimePopup
        expect text txt_cash 3K600$
    )");
}

TEST_F(OfflineTest, TheTimeAwayIsCountedFromTheMillisecondOfTheLastSave) {
    StartAfterIntro();
    player.device.uptime = std::chrono::floor<std::chrono::seconds>(player.device.uptime) + 900ms;
    Play("quit");
    ReturnAfter(90s);
    EXPECT_NEAR(DataMgr::Instance().option.remainTimeValue, 90, 0.02);
}

TEST_F(OfflineTest, ASaveInWholeSecondsReadsAsBefore) {
    using namespace std::chrono;
    const DateTime saved = local_days(2026y / March / 2) + 9h;
    const auto exact = [&](milliseconds past) { return std::to_string((saved + past).time_since_epoch().count()); };
    // Without the exact moment, with it, with one left by a build that wrote the text alone, and with a damaged one.
    for (const auto& [exactLine, loaded] : {std::pair<std::string, DateTime>{"", saved},
                                            {"set endTimeMilliseconds double " + exact(400ms), saved + 400ms},
                                            {"set endTimeMilliseconds double " + exact(-1h), saved},
                                            {"set endTimeMilliseconds double " + exact(1s), saved}}) {
        Play("set introActive bool true\nset endTime string 2026/03/02 09:00:00\n" + exactLine + "\nstart");
        EXPECT_EQ(DataMgr::Instance().option.endTime, loaded) << exactLine;
        Play("kill");
    }
}
