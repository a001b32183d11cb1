/*
 * Names the clips and declares the component that plays them. Music, effects, events and skills
 * each have a player that is given its clip at the call, while most other sounds have a player
 * with a fixed clip. Separate players let different kinds of sound overlap. Init comes before the
 * other calls, since it applies the saved volumes, makes the music loop and starts the main track.
 */
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

// The values index the table of tracks in the source file, so a new one goes at the same place in
// both. Ssah, for example, is 9 and plays "tracks/stacking".
enum class eBG_SOUND {
    main,
    town,
    fever,
    item,
    martialTest,
    goldmanaItem,
    Raining,
    Aquarium,
    RiverFishing,
    Ssah,
    Parking,
    Driving
};
// The position decides the clip, not the name: miniGame_buttonPress2 is 3 and plays
// "effects/card_flip", and ssah_buttonPress is 6 and plays "effects/drop".
enum class eEFFECT_SOUND {
    cash,
    miniGame_buttonPress,
    martialTest,
    miniGame_buttonPress2,
    multi_win,
    multi_lose,
    ssah_buttonPress,
    harvest
};
enum class eEVENT_SOUND { skill1 };
enum class eSKILL_SOUND { skill0 };

/// Plays all of the game's sound. The volumes and the two switches live in the option record.
class SoundMgr : public Component, public Singleton<SoundMgr> {
public:
    AudioPlayer bgAudioPlayer;
    // Shared by all the sounds of PlayEffect, so a new one takes the place of the one before.
    AudioPlayer effectAudioPlayer;
    AudioPlayer eventAudioPlayer;
    AudioPlayer skillAudioPlayer;
    // From here on the players hold their clip from the start, so Switch can play them as they
    // are. RocketPlayer is the exception, as it has two clips to choose from.
    AudioPlayer DogPlayer{"effects/dog"};
    AudioPlayer CatPlayer{"effects/cat"};
    AudioPlayer RabbitPlayer{"effects/rabbit"};
    AudioPlayer MolePlayer{"effects/mole"};
    AudioPlayer RocketPlayer;
    AudioPlayer FishingGetPlayer{"effects/fishing_get"};
    AudioPlayer CarCrashPlayer{"effects/car_crash"};
    AudioPlayer ParkingSucessPlayer{"effects/parking_success"};
    AudioPlayer DrivingCrashPlayer{"effects/driving_crash"};
    AudioPlayer DrivingCoinPlayer{"effects/driving_coin"};
    AudioPlayer LuckyCanPlayer{"effects/lucky_can"};
    AudioPlayer JumpPlayer{"effects/jump"};
    AudioPlayer TumblePlayer{"effects/tumble"};

    void Init();

    /// Each saves the whole state. The effect volume is the effect player's alone.
    void ChangeBGVolume(float v);
    void ChangeEffectVolume(float v);
    // Switching on starts the track that PlayBg set last, even one that was asked for while the
    // music was off.
    void SetBGSound(bool active);
    void SetEffectSound(bool active);

    /// From the start, also when it is playing already.
    void PlayBg(eBG_SOUND num);
    // Tells which track was asked for last, not whether it can be heard: PlayBg records it before
    // it looks at the switch.
    bool CompareCurrentBGSound(eBG_SOUND sound) const { return sound == m_CurrentBGSound; }
    void PauseBG() { bgAudioPlayer.Pause(); }
    void UnPauseBG() { bgAudioPlayer.Resume(); }

    // None of these sounds while effects are switched off.
    void PlayEffect(eEFFECT_SOUND num);
    void PlayEvent(eEVENT_SOUND num);
    void PlaySkill(eSKILL_SOUND num);
    void StopEvent() { eventAudioPlayer.Stop(); }
    void PauseEffect() { effectAudioPlayer.Pause(); }
    void UnPauseEffect() { effectAudioPlayer.Resume(); }

    void DogPlay(bool on) { Switch(DogPlayer, on); }
    void CatPlay(bool on) { Switch(CatPlayer, on); }
    void RabbitPlay(bool on) { Switch(RabbitPlayer, on); }
    void RocketPlay(int order, bool on);
    void MolePlay() { Switch(MolePlayer, true); }
    void FishingGetPlay() { Switch(FishingGetPlayer, true); }
    void CarCrashPlay() { Switch(CarCrashPlayer, true); }
    void ParkingSucessPlay() { Switch(ParkingSucessPlayer, true); }
    void DrivingCrashPlay() { Switch(DrivingCrashPlayer, true); }
    void DrivingCoinPlay() { Switch(DrivingCoinPlayer, true); }
    void LuckyCanPlay() { Switch(LuckyCanPlayer, true); }
    void JumpPlay() { Switch(JumpPlayer, true); }
    void TumblePlay() { Switch(TumblePlayer, true); }

private:
    static void Switch(AudioPlayer& player, bool on);
    static void Play(AudioPlayer& player, const char* clip);
    std::vector<AudioPlayer*> EffectPlayers();
    void ApplyBGVolume();

    // Init applies the music volume before it plays a track, and ApplyBGVolume then relies on this
    // first value.
    eBG_SOUND m_CurrentBGSound = eBG_SOUND::main;
};
