/*
 * Picks clips from tables and hands them to the players, as the volumes and switches in the saved
 * options allow. Init reads those options, so they must be loaded before it. The play methods for
 * effects go through Play or Switch, which do nothing while effects are off. The setters write the
 * option, apply it to the players and then save.
 */
#include "ui/sound_mgr.h"

#include "core/data_mgr.h"

namespace {

// By their enumerations.
constexpr std::array bgSound{"tracks/main",          "tracks/town",           "tracks/fever",   "tracks/item",
                             "tracks/martial_test",  "tracks/gold_mana_item", "tracks/raining", "tracks/aquarium",
                             "tracks/river_fishing", "tracks/stacking",       "tracks/parking", "tracks/driving"};
// The enumerator is cast and used as the index with no range check, so each table needs one entry
// for every enumerator, in the same order.
constexpr std::array effectSound{"effects/cash", "effects/button_press", "effects/martial_hit", "effects/card_flip",
                                 "effects/win",  "effects/lose",         "effects/drop",        "effects/harvest"};
constexpr std::array eventSound{"effects/skill1"};
constexpr std::array skillSound{"effects/skill0"};
constexpr std::array RocketSound{"effects/rocket_ignition", "effects/rocket_launch"};

/// Of the players that the effect slider does not reach.
constexpr float FIXED_VOLUME = 0.5f;

DataOption& Options() {
    return DataMgr::Instance().option;
}

}  // namespace

void SoundMgr::Init() {
    // The list includes the effect player, so this has to come before ChangeEffectVolume, which
    // replaces its 0.5 with the saved volume.
    for (AudioPlayer* player : EffectPlayers()) player->SetVolume(FIXED_VOLUME);
    ChangeBGVolume(Options().bgVolume);
    ChangeEffectVolume(Options().effectVolume);
    bgAudioPlayer.loop = true;
    PlayBg(eBG_SOUND::main);
}

void SoundMgr::ChangeBGVolume(float v) {
    Options().bgVolume = v;
    ApplyBGVolume();
    DataMgr::Instance().Save();
}

void SoundMgr::ChangeEffectVolume(float v) {
    Options().effectVolume = v;
    effectAudioPlayer.SetVolume(v);
    DataMgr::Instance().Save();
}

void SoundMgr::SetBGSound(bool active) {
    Options().bgSoundOn = active;
    active ? bgAudioPlayer.Play() : bgAudioPlayer.Stop();
    DataMgr::Instance().Save();
}

void SoundMgr::SetEffectSound(bool active) {
    Options().effectSoundOn = active;
    if (active) {
        effectAudioPlayer.Play();
    } else {
        // Once effects are off, Switch skips even a stop, so whatever is still sounding has to be
        // silenced here.
        for (AudioPlayer* player : EffectPlayers()) player->Stop();
    }
    DataMgr::Instance().Save();
}

void SoundMgr::PlayBg(eBG_SOUND num) {
    // Set before ApplyBGVolume, which looks at the current track.
    m_CurrentBGSound = num;
    ApplyBGVolume();
    // The clip is set even while the music is off, so that SetBGSound later starts the right
    // track.
    bgAudioPlayer.SetClip(bgSound[static_cast<int>(num)]);
    if (Options().bgSoundOn) bgAudioPlayer.Play();
}

void SoundMgr::ApplyBGVolume() {
    // The driving track plays at half the chosen volume: an option of 0.8 gives it 0.4 and any
    // other track 0.8. The option keeps the player's value.
    bgAudioPlayer.SetVolume(Options().bgVolume * (m_CurrentBGSound == eBG_SOUND::Driving ? 0.5f : 1));
}

void SoundMgr::PlayEffect(eEFFECT_SOUND num) {
    Play(effectAudioPlayer, effectSound[static_cast<int>(num)]);
}

void SoundMgr::PlayEvent(eEVENT_SOUND num) {
    Play(eventAudioPlayer, eventSound[static_cast<int>(num)]);
}

void SoundMgr::PlaySkill(eSKILL_SOUND num) {
    Play(skillAudioPlayer, skillSound[static_cast<int>(num)]);
}

// An `order` of 0 plays the ignition and 1 the launch; other values are ignored. Stopping does not
// look at it.
void SoundMgr::RocketPlay(int order, bool on) {
    if (!on) return Switch(RocketPlayer, false);
    if (order >= 0 && order < std::ssize(RocketSound)) Play(RocketPlayer, RocketSound[order]);
}

// Plays the clip that the player already holds, unlike Play, which sets one first.
void SoundMgr::Switch(AudioPlayer& player, bool on) {
    if (Options().effectSoundOn) on ? player.Play() : player.Stop();
}

void SoundMgr::Play(AudioPlayer& player, const char* clip) {
    if (!Options().effectSoundOn) return;
    player.SetClip(clip);
    player.Play();
}

// Every player except the music's. A new one must be added here, or it misses the fixed volume and
// sounds on when effects are switched off.
std::vector<AudioPlayer*> SoundMgr::EffectPlayers() {
    return {&effectAudioPlayer, &eventAudioPlayer, &skillAudioPlayer,    &DogPlayer,
            &CatPlayer,         &RabbitPlayer,     &MolePlayer,          &RocketPlayer,
            &FishingGetPlayer,  &CarCrashPlayer,   &ParkingSucessPlayer, &DrivingCrashPlayer,
            &DrivingCoinPlayer, &LuckyCanPlayer,   &JumpPlayer,          &TumblePlayer};
}
