/*
 * Plays the running game through taps, keys and raw touches, and judges the input by the cash it
 * brings in. The checks cover where a tap pays, how many fingers count on a phone and on a
 * desktop, and when touches or the back key go elsewhere. Reading the cash also empties it, so
 * every check covers only what came in since the one before.
 */
#include "ui/input_mgr.h"

#include "core/data_mgr.h"
#include "support/game_test.h"

namespace {

class InputMgrTest : public GameTest {
protected:
    // A paid tap brings 11 here, so 22 in cash reads as 2 taps and leaves 0 behind.
    static int TapsPaid() { return static_cast<int>(std::exchange(DataMgr::Instance().cash, 0) / 11); }

    void TouchAtOnce(const std::vector<Vec2>& points) {
        // All fingers go down before the first one lifts, so the game sees them held together.
        for (int id = 0; id < std::ssize(points); ++id) Input::Instance().Press(id, points[id]);
        for (int id = 0; id < std::ssize(points); ++id) Input::Instance().Release(id, points[id]);
        player.Wait(2 * FRAME);
    }
};

}  // namespace

TEST_F(InputMgrTest, OnlyTapsOnTheOpenStagePay) {
    StartAfterIntro();
    // The tap at 450 falls between two back keys, while the settings are open, and must not pay.
    Play("tap 0 -130\ntap 0 600\nkey back\ntap 0 450\nkey back");
    EXPECT_EQ(TapsPaid(), 0);
    Play("tap 0 -129\ntap tab_alba\ntap 0 200");
    EXPECT_EQ(TapsPaid(), 2);
}

TEST_F(InputMgrTest, APhoneTakesSixFingersAndAutoTouchADesktopNeither) {
    for (const Platform platform : {Platform::Android, Platform::Desktop}) {
        const bool phone = platform == Platform::Android;
        player.device.platform = platform;
        StartAfterIntro();
        // Seven fingers on one paying spot: the phone pays for six, the desktop for one.
        TouchAtOnce(std::vector<Vec2>(7, {0, 200}));
        EXPECT_EQ(TapsPaid(), phone ? 6 : 1);
        TouchAtOnce({{0, 600}, {0, 200}});
        EXPECT_EQ(TapsPaid(), 0);

        DataMgr::Instance().main.dataItem.autotouch = true;
        Play("wait 1");
        EXPECT_EQ(TapsPaid(), phone ? 10 : 0);
        // Ends this run so that the next platform starts afresh.
        Play("kill");
    }
}

TEST_F(InputMgrTest, AMiniGameGetsTheTouchesInstead) {
    StartAfterIntro();
    const Owner game;
    std::string trace;
    InputMgr::OnMiniGameTouch.Add(game, [&](Vec2) { trace += 't'; });
    InputMgr::OnMiniGameTouchBegan.Add(game, [&](Vec2) { trace += 'B'; });
    InputMgr::Instance().isMiniGame = true;
    player.Touch({0, 300});
    player.Touch({0, 299}, 3 * FRAME);
    // Two touches one unit apart give a single B.
    EXPECT_EQ(trace, "tBtt");
    EXPECT_EQ(TapsPaid(), 0);
}

TEST_F(InputMgrTest, TheBackKeyOpensAndClosesTheSettingsUnlessSaving) {
    StartAfterIntro();
    Play("key back\nexpect shown option");
    InputMgr::Instance().bSaving = true;
    Play("key back\nexpect shown option");
    InputMgr::Instance().bSaving = false;
    Play("key back\nexpect hidden option");
}
