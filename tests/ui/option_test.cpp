/*
 * Drives the settings panel as a player would and checks what it changes: volumes, sound switches,
 * language, outside links and leaving the game. Most tests open the panel by tapping, then compare
 * the sound players, the device or the stored keys with what is expected. Several stop the game
 * and look again, since a setting has to outlive the run in which it was made.
 */
#include <gmock/gmock.h>

#include "mainscreen/scene_main.h"
#include "platform/lang/languages.h"
#include "support/game_test.h"
#include "ui/sound_mgr.h"

using OptionTest = GameTest;

TEST_F(OptionTest, ASliderSetsItsOwnPlayersVolumeAndIsSavedAtOnce) {
    StartAfterIntro();
    Play("tap btn_option\nwait 0.3");
    // The place is read only after the wait, because the drag has to start on the handle where it
    // finally rests.
    const Vec2 handle = ShownNode("slider_effectSound/handle").WorldPosition();
    player.Drag(handle, {350, handle.y}, 100ms);
    const auto& sound = SoundMgr::Instance();
    EXPECT_EQ(sound.effectAudioPlayer.Volume(), 1);
    // The other two players must stay at 0.5, which shows that the slider reaches no volume but
    // its own.
    EXPECT_EQ(sound.bgAudioPlayer.Volume(), 0.5f);
    EXPECT_EQ(sound.skillAudioPlayer.Volume(), 0.5f);
    Play("kill\nexpect key effectVolume 1");
}

TEST_F(OptionTest, TheSwitchesSilenceEveryLaterStartAndAreRemembered) {
    StartAfterIntro();
    // Started before the switch is touched, so the test also shows that switching effects off
    // stops a sound already playing, while the music goes on.
    SoundMgr::Instance().DogPlay(true);
    Play("tap btn_option\ntap btn_effectSound\nexpect text btn_effectSound Off");
    EXPECT_FALSE(SoundMgr::Instance().DogPlayer.IsPlaying());
    EXPECT_TRUE(SoundMgr::Instance().bgAudioPlayer.IsPlaying());

    Play("tap btn_bgSound\nquit\nstart\ntap 0 300");
    auto& sound = SoundMgr::Instance();
    // The track is asked for while music is off. It must stay silent but be remembered, as
    // switching music on below is expected to play this very track.
    sound.PlayBg(eBG_SOUND::town);
    EXPECT_FALSE(sound.bgAudioPlayer.IsPlaying());
    EXPECT_FALSE(sound.effectAudioPlayer.IsPlaying());
    Play("tap btn_option\ntap btn_bgSound");
    EXPECT_TRUE(sound.bgAudioPlayer.IsPlaying());
    EXPECT_EQ(sound.bgAudioPlayer.Clip(), "tracks/town");
}

// Building the scene anew in another language used to end a boost that was paid for, and keep the mana.
TEST_F(OptionTest, TheLanguageWaitsForARunningBoostToEnd) {
    // One mana is just enough for the boost: the purchase below takes it to 0, so a boost lost to
    // a language change could not be bought again.
    StartAfterIntro("set mana int 1");
    Play("tap btn_showQuickItem\nwait 0.3\ntap quickItem/btn_boostTab\nexpect key mana 0");
    Play("tap btn_option\ntap btn_language\ntap btn_ja\nexpect text defaultPopup Not while a boost is running!");
    EXPECT_EQ(Languages::Instance().Current().code, "en");
    EXPECT_TRUE(SceneMain::Instance().onBoostCashPerTab);
    // The wait of 10.5 seconds outlasts the boost, after which the same language button has to
    // work without the list being opened again.
    Play("tap btn_defaultPopupYes\nexpect shown quickItem/btn_boostTab/cover\nwait 10.5");
    EXPECT_FALSE(SceneMain::Instance().onItem);
    Play("tap btn_ja\nwait 0.5\nexpect hidden defaultPopup");
    EXPECT_EQ(Languages::Instance().Current().code, "ja");
}

TEST_F(OptionTest, TheDrivingTrackPlaysAtHalfTheMusicVolumeHoweverOftenItStarts) {
    StartAfterIntro("set bgVolume float 0.8");
    auto& sound = SoundMgr::Instance();
    sound.PlayBg(eBG_SOUND::Driving);
    // The second start is the point of the test: halving the current volume again would give 0.2,
    // where 0.8 * 0.5 = 0.4 is expected both times.
    sound.PlayBg(eBG_SOUND::Driving);
    EXPECT_FLOAT_EQ(sound.bgAudioPlayer.Volume(), 0.4f);
    sound.PlayBg(eBG_SOUND::main);
    EXPECT_FLOAT_EQ(sound.bgAudioPlayer.Volume(), 0.8f);
}

TEST_F(OptionTest, ALinkIsOfferedOnlyWhenItIsSet) {
    StartAfterIntro();
    Play(R"(
        tap btn_option
        wait 0.3
        expect hidden btn_evaluation
        expect hidden btn_facebook
        expect hidden btn_youtube
        expect hidden btn_twitter
        expect hidden option/btn_question
        quit
    )");

    // The links are set between quit and start, so the second run begins with them and must show
    // the buttons that the first one hid.
    UseSettings(R"({"rateUrl": "https://example.org/rate", "communityUrl": "https://example.org/community",
                    "videosUrl": "https://example.org/videos", "newsUrl": "https://example.org/news",
                    "supportAddress": "help@example.org"})");
    Play(R"(
        start
        tap btn_option
        wait 0.3
        tap btn_evaluation
        tap btn_facebook
        tap btn_youtube
        tap btn_twitter
        tap option/btn_question
    )");
    // The links must come in the order of the taps. In the mail link the subject and body are
    // percent-encoded, so %0A is a line break and %20 a space.
    EXPECT_THAT(player.device.openedLinks,
                testing::ElementsAre("https://example.org/rate", "https://example.org/community",
                                     "https://example.org/videos", "https://example.org/news",
                                     "mailto:help@example.org?subject=%5BPellwick%5D&body=-%20Version%3A" +
                                         Device::AppVersion() +
                                         "%0A-%20Device%20Model%3AVirtual%20phone%0A-%20OS%3AVirtual%20OS%0APlease%"
                                         "20write%20your%20question%20below."));
}

TEST_F(OptionTest, SaveAndLeaveQuitsHalfASecondLater) {
    StartAfterIntro();
    // Checks at 0.45 and 0.55 seconds enclose the half second from both sides.
    Play("tap btn_option\ntap btn_quit\ntap btn_quitSave\nwait 0.45");
    EXPECT_TRUE(player.IsRunning());
    Play("wait 0.1");
    EXPECT_FALSE(player.IsRunning());
}
