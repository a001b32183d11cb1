/*
 * Runs the audio players against SDL_mixer's own channel and music state, then checks which links
 * a device opens and how far a log may grow. The mixer's state is global to the process, so the
 * tests can query it directly instead of relying on the players' answers. Effects take numbered
 * channels, while tracks share the single music stream.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/files.h"
#include "support/game_test.h"

TEST(AudioTest, PlayersPlayPauseAndLoopOnChannelsOfTheirOwn) {
    // SDL reads this variable when audio starts, so it must be set before Audio is built.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    ASSERT_TRUE(audio.HasDevice());
    AudioPlayer looping("effects/cash"), once("effects/cash");
    looping.loop = true;
    looping.SetVolume(0.25f);
    looping.Play();
    once.Play();
    // A volume of -1 only queries. The first player took channel 0, where 0.25 of 128 gives 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);

    for (int waited = 0; once.IsPlaying() && waited < 1000; ++waited) SDL_Delay(10);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.Pause();
    EXPECT_TRUE(Mix_Paused(0));
    looping.Resume();
    EXPECT_FALSE(Mix_Paused(0));
    looping.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioTest, TracksStreamBesideEffectsOneAtATime) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(true);
    ASSERT_TRUE(audio.HasDevice());
    AudioPlayer music("tracks/main"), other("tracks/town"), effect("effects/cash");
    music.loop = true;
    music.SetVolume(0.5f);
    music.Play();
    effect.Play();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    music.Resume();
    EXPECT_FALSE(Mix_PausedMusic());

    other.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    // music already lost the stream to other, so stopping it must not silence other.
    music.Stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    other.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(AudioTest, NoSoundDeviceMeansSilence) {
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    Audio audio(true);
    EXPECT_FALSE(audio.HasDevice());
    AudioPlayer player("effects/cash");
    player.Play();
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(DeviceTest, OpensOnlyHttpsAndMailLinks) {
    VirtualDevice device;
    for (const char* link : {"https://example.org/a", "mailto:a@example.org", "http://example.org",
                             "file:///etc/passwd", "--help", "https://example.org/ x", ""}) {
        device.OpenUrl(link);
    }
    EXPECT_EQ(device.openedLinks, (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}

TEST(LogFileTest, StaysWithinItsCap) {
    const TempFolder folder;
    const LogFile log(folder / "log", 100);
    for (int i = 0; i < 1000; ++i) log.Append("nine long");
    // A thousand appends carry at least 9000 bytes, so both files must have been cut or replaced
    // on the way.
    EXPECT_LE(ReadFile(folder / "log")->size() + ReadFile(folder / "log.old")->size(), 200u);
}
