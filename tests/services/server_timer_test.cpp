/*
 * Plays the game through fetches of the date and checks what hangs on them: the ad count that a
 * new date resets, the attendance record and the network popup. The first tests move the virtual
 * device's clock and network; the later ones send real requests to a TLS server on the loopback
 * address. Script lines act on the game, and its singletons are then read directly. A test with
 * several scenarios kills the game between them, so that each begins with a start.
 */
#include "services/clock/server_timer.h"

#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "platform/base/files.h"
#include "support/game_test.h"
#include "support/tls_server.h"
#include "ui/bottom_bar.h"
#include "ui/ui_mgr.h"

using ServerTimerTest = GameTest;

// The device's day is 2026/03/02. Its first second still counts as today and one second earlier
// does not. The last two rows share the day of the month, or day and month, so a check that
// compares less than the whole date fails.
TEST_F(ServerTimerTest, GoldBuffAdsComeBackOnAnyOtherDate) {
    for (const auto& [lastReset, count] : {std::pair{"2026/03/02 00:00:00", 4},
                                           {"2026/03/01 23:59:59", 0},
                                           {"2026/02/02 10:00:00", 0},
                                           {"2025/03/02 10:00:00", 0}}) {
        StartAfterIntro("set goldBuffAdCnt int 4\nset goldBuffPrevTime string \"" + std::string(lastReset) + '"');
        Play("wait 0.1");
        EXPECT_EQ(DataMgr::Instance().main.goldBuffAdCnt, count) << lastReset;
        Play("kill");
    }
}

// The clock stands ten seconds before midnight, which falls at 15 h of uptime. After waits of 5 s
// and 3 s the count is still 4; the further 4 s cross midnight, and it drops to 0 only when
// online. Offline it stays at 4 without a popup.
TEST_F(ServerTimerTest, RechecksSilentlyJustAfterMidnightEvenAfterASceneLoad) {
    for (const bool online : {false, true}) {
        player.device.online = true;
        player.device.uptime = 15h - 10s;
        StartAfterIntro("set goldBuffAdCnt int 4\nset goldBuffPrevTime string 2026/03/02");
        Scene::Instance().Load(GAME_SCENE);
        Play("wait 5");
        player.device.online = online;
        Play("wait 3\nexpect key goldBuffAdCnt 4\nwait 4\nexpect hidden defaultPopup");
        EXPECT_EQ(DataMgr::Instance().main.goldBuffAdCnt, online ? 0 : 4);
        Play("kill");
    }
}

// The count stays at 4 while no date has come. The fetch that finally works is made for the
// attendance record, yet it resets the count as well.
TEST_F(ServerTimerTest, AFailedStartIsMadeUpForByTheNextFetch) {
    StartAfterIntro("set goldBuffAdCnt int 4\nnet down");
    Play(R"(
        wait 0.3
        tap btn_defaultPopupYes
        tap btn_attendanceRecord
        wait 0.3
        expect text defaultPopup Check your connection
        expect hidden attendanceRecord
        expect key goldBuffAdCnt 4
        tap btn_defaultPopupYes
        net up
        tap btn_attendanceRecord
        wait 0.3
        expect key goldBuffAdCnt 0
        tap attendanceRecord/btn_goMain
        expect hidden attendanceRecord
    )");
}

TEST_F(ServerTimerTest, WithoutAHostARealMachineNeedsNoNetwork) {
    player.device.offlineCutsOffServices = false;
    StartAfterIntro("net down");
    Play("wait 0.3\ntap btn_attendanceRecord\nwait 0.3\ntap btn_day0\nexpect key attendanceDay 1");
}

// The check for a fails and b takes its place; d replaces c before a frame has passed; the last
// check finds nothing left to run. That leaves "bd".
TEST_F(ServerTimerTest, TheLatestPressWinsANetworkCheckAndRunsOnce) {
    StartAfterIntro();
    Owner owner;
    std::string opened;
    const auto press = [&](char board) {
        ServerTimer::Instance().AddCheckNetworkEvent(owner, [&opened, board] { opened += board; });
        ServerTimer::Instance().CheckNetwork();
    };
    Play("net down");
    press('a');
    Play("wait 0.3\ntap btn_defaultPopupYes\nnet up");
    press('b');
    Play("wait 0.1");
    press('c');
    press('d');
    Play("wait 0.1");
    ServerTimer::Instance().CheckNetwork();
    Play("wait 0.1");
    EXPECT_EQ(opened, "bd");
}

TEST_F(ServerTimerTest, AnAnswerDuringTheLoadingSceneIsHarmless) {
    for (const char* network : {"net down", "net up"}) {
        StartAfterIntro(std::string("set goldBuffAdCnt int 4\nnet down"));
        Play(network);
        Scene::Instance().Load(LOADING_SCENE);
        player.Wait(FRAME);
        ServerTimer::Instance().StartServerTimer();
        Play("wait 2");
        EXPECT_EQ(DataMgr::Instance().main.goldBuffAdCnt, player.device.online ? 0 : 4);
        Play("kill");
    }
}

class TimeServerTest : public GameTest {
protected:
    static constexpr const char* TIME = "2031/07/09 21:30:05";

    TimeServerTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// An empty certificate leaves the system's to be trusted.
    void StartWith(const TlsServer& host, const std::string& certificate, int timeoutMs = 30'000) {
        const std::string file = certificate.empty() ? "" : player.DataFolder() + "/trusted.pem";
        if (!file.empty()) WriteFileAtomically(file, certificate);
        // Settings apply at the next start, so they are written before it. The default timeout of
        // 30 s outlasts the 20 s that RunUntil allows, so a request that hangs fails the test
        // there.
        UseSettings(Json(Json::Object{{"timeServerHost", host.Host()},
                                      {"timeServerCertificates", file},
                                      {"timeServerTimeoutMs", timeoutMs}})
                        .Write());
        StartAfterIntro();
    }

    /// Runs frames while real time passes.
    void RunUntil(const std::function<bool()>& done) {
        // The game's clock moves by frames, the server's thread in real time, which the short
        // sleep gives it. A missed deadline ends only this function, and the caller goes on.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            player.Wait(FRAME);
            std::this_thread::sleep_for(2ms);
        }
    }

    void AwaitAnswer() {
        RunUntil([] { return !Https::Instance().IsBusy(); });
    }

    void ExpectFailure(const std::string& reason) {
        AwaitAnswer();
        Play("wait 0.1\nexpect text defaultPopup Check your connection");
        EXPECT_FALSE(ServerTimer::Instance().IsTimeKnown()) << reason;
        const std::string log = player.DataFolder() + "/logs/game.log";
        EXPECT_NE(ReadFile(log)->find(reason), std::string::npos) << *ReadFile(log);
        Play("kill");
        // Emptied so that a later failure in the same test cannot find this one's reason.
        WriteFileAtomically(log, "");
    }

    TlsServer server;
};

// The body has dashes, 오후 for PM and a line break; 9:30:05 PM is saved as 21:30:05.
TEST_F(TimeServerTest, AttendanceIsDatedByTheServer) {
    server.Answer(200, "2031-07-09 오후 9:30:05\n");
    StartWith(server, server.Certificate());
    Play("tap btn_attendanceRecord");
    AwaitAnswer();
    Play("wait 0.3\ntap btn_day0");
    EXPECT_EQ(BaseData::LoadString("saveTime", ""), TIME);
    EXPECT_EQ(server.LastRequest(), "GET /timer.php HTTP/1.1");
}

// Both bodies begin with a valid time, so only the status or the length can be the reason.
TEST_F(TimeServerTest, AnErrorStatusOrTooLongABodyFails) {
    server.Answer(503, TIME);
    StartWith(server, server.Certificate());
    ExpectFailure("status 503");

    server.Answer(200, TIME + std::string(100'000, ' '));
    StartWith(server, server.Certificate());
    ExpectFailure("too long");
}

// Unlike a failed request, an unreadable body raises no popup; the board stays shut and the
// earlier time stands.
TEST_F(TimeServerTest, ANonsenseBodyChangesNothing) {
    server.Answer(200, TIME);
    StartWith(server, server.Certificate());
    AwaitAnswer();
    server.Answer(200, "<html>Tea break</html>");
    Play("tap btn_attendanceRecord");
    AwaitAnswer();
    Play("expect hidden attendanceRecord\nexpect hidden defaultPopup");
    EXPECT_EQ(DateText(ServerTimer::Instance().currentTime), TIME);
}

TEST_F(TimeServerTest, AnUntrustedOrMisnamedCertificateFails) {
    TlsServer misnamed("127.0.0.2");
    server.Answer(200, TIME);
    misnamed.Answer(200, TIME);
    StartWith(server, "");
    ExpectFailure("certificate");
    StartWith(server, misnamed.Certificate());
    ExpectFailure("certificate");
    StartWith(misnamed, misnamed.Certificate());
    ExpectFailure("certificate");
    EXPECT_EQ(server.LastRequest() + misnamed.LastRequest(), "");
}

// No answer is set, so the server holds the connection until the client's 300 ms are over.
TEST_F(TimeServerTest, AHangTimesOut) {
    StartWith(server, server.Certificate(), 300);
    ExpectFailure("Timeout");
}

TEST_F(TimeServerTest, NothingIsSentWhileOffline) {
    server.Answer(200, TIME);
    Play("net down");
    StartWith(server, server.Certificate());
    ExpectFailure("no network");
    EXPECT_EQ(server.LastRequest(), "");
}

TEST_F(TimeServerTest, TheGamePlaysOnWhileTheServerKeepsItWaiting) {
    StartWith(server, server.Certificate());
    RunUntil([&] { return !server.LastRequest().empty(); });
    Play("tap 0 200\nwait 2");
    EXPECT_GT(DataMgr::Instance().cash, 0);
    EXPECT_TRUE(Https::Instance().IsBusy());

    // The answer to this press comes when the player has left the main screen.
    Play("tap btn_attendanceRecord");
    UIMgr::Instance().bottomBar->GetNode().Hide();
    server.Answer(200, TIME);
    AwaitAnswer();
    EXPECT_EQ(DateText(ServerTimer::Instance().currentTime), TIME);
    Play("expect hidden attendanceRecord");
}

TEST_F(TimeServerTest, QuittingAbandonsARequest) {
    StartWith(server, server.Certificate());
    RunUntil([&] { return !server.LastRequest().empty(); });
    // Quitting must not wait for the 30 s timeout, so half of it is the limit.
    const auto halfTheTimeout = std::chrono::steady_clock::now() + 15s;
    Play("quit");
    EXPECT_LT(std::chrono::steady_clock::now(), halfTheTimeout);
}
