#include "support/game_test.h"

namespace {

class OfflineTest : public GameTest {
protected:
    /// With an income of 10 a second, so that a second away earns 0.5.
    void Leave(std::string_view setUp = "") {
        Play("set albaLevel0 int 1");
        StartAfterIntro(setUp);
        AlignWithASecond();
        Play("set cash double 0");
    }

    /// The time of a save is stored in whole seconds.
    void AlignWithASecond() {
        player.device.uptime = std::chrono::ceil<std::chrono::seconds>(player.device.uptime);
        Play("quit");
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
    Play("expect text remainTimePopup 1K800$");
    AlignWithASecond();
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
