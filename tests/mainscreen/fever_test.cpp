/*
 * Checks the fever that a full gauge starts: its multiplier text, its music, the group dance and
 * the gauge itself. StartFever feeds the gauge directly instead of tapping the screen, and the
 * tests then change the boost flags or the applied dance while the fever runs. It is over after
 * about 25 seconds, which the waits rely on.
 */
#include "mainscreen/fever/fever.h"

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/actor.h"
#include "support/game_test.h"
#include "ui/sound_mgr.h"

class FeverEffectTest : public GameTest {
protected:
    static void StartFever() {
        // Fifty calls fill half the bar, so a hundred fill it and this goes one past.
        for (int tap = 0; tap < 101; ++tap) SceneMain::Instance().fever->AddFeverNumber();
    }
    static bool Playing(eBG_SOUND track) { return SoundMgr::Instance().CompareCurrentBGSound(track); }
    // One dancer, the last part-timer, stands for the whole group.
    static bool InStep() { return SceneMain::Instance().Dancer(17).m_Animator->GetInt("GroupDance"); }
};

TEST_F(FeverEffectTest, TheTextFollowsTheBoostsAndTheGroupDanceWhileItShows) {
    struct Case {
        bool bought, boost, big;
        const char* text;
    };
    StartAfterIntro();
    StartFever();
    auto& screen = SceneMain::Instance();
    // The fever gives 1.2, or 2.0 once the group dance is bought, even if it is not applied. A
    // boost multiplies that by 10 and a big boost by 10 again: 1.2 becomes 12 and 120, and 2.0
    // becomes 200. The five waits take half a second, so one fever covers all the rows.
    for (const auto [bought, boost, big, text] : {Case{false, false, false, "X 1.2"},
                                                  {false, true, false, "X 12"},
                                                  {false, true, true, "X 120"},
                                                  {true, true, true, "X 200"},
                                                  {true, false, false, "X 2.0"}}) {
        DataMgr::Instance().main.dataAlbaDance.CheckItBuyGroupDance = bought;
        screen.onBoostCashPerTab = boost;
        screen.onBigBoostCashPerTab = big;
        Play("wait 0.1");
        EXPECT_EQ(Read("txt_feverEffect"), text);
    }
}

TEST_F(FeverEffectTest, ItsMusicGivesWayToABoost) {
    StartAfterIntro();
    StartFever();
    EXPECT_TRUE(Playing(eBG_SOUND::fever));
    Play("wait 25.1\nexpect hidden feverEffect");
    EXPECT_TRUE(Playing(eBG_SOUND::main));

    // With an item active, the end of the fever must leave its music playing instead of going back
    // to the main track.
    SceneMain::Instance().onItem = true;
    SoundMgr::Instance().PlayBg(eBG_SOUND::item);
    StartFever();
    Play("wait 25.1");
    EXPECT_TRUE(Playing(eBG_SOUND::item));
}

TEST_F(FeverEffectTest, TheGroupDanceRunsOnlyWhileAppliedInAFever) {
    StartAfterIntro("set CheckItBuyGroupDance bool true");
    Play("tap tab_danceskin\ntap groupDance/btn_Apply");
    EXPECT_FALSE(InStep());
    StartFever();
    EXPECT_TRUE(InStep());
    // Cancelling and applying again during the fever take effect at once, without waiting for the
    // next one.
    Play("tap groupDance/btn_CancelApplied");
    EXPECT_FALSE(InStep());
    Play("tap groupDance/btn_Apply");
    EXPECT_TRUE(InStep());
    Play("wait 25");
    EXPECT_FALSE(InStep());
}

TEST_F(FeverEffectTest, TheGaugeGainsATapAndDrainsSixASecondOnlyWhileTheScreenIsShown) {
    StartAfterIntro();
    auto& screen = SceneMain::Instance();
    const auto points = [&] { return screen.fever->image_feverBar->fill * 100; };
    for (int tap = 0; tap < 50; ++tap) screen.fever->AddFeverNumber();
    // Automatic taps earn cash but do not feed the gauge, so it stays at 50.
    for (int tap = 0; tap < 50; ++tap) DataMgr::Instance().AddCashByAutoTab();
    EXPECT_NEAR(points(), 50, 0.01);
    Play("wait 1");
    EXPECT_NEAR(points(), 44, 1);

    screen.GetNode().Hide();
    Play("wait 3");
    // One second took 6 points from the 50. The three hidden seconds would have taken 18 more, yet
    // the gauge still stands at 44.
    EXPECT_NEAR(points(), 44, 1);
    screen.GetNode().Show();
    Play("wait 1");
    EXPECT_NEAR(points(), 38, 1);
}
