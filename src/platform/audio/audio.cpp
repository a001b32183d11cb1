/*
 * Plays clips through SDL_mixer, small files as samples from memory and large ones as streamed
 * music. Each AudioPlayer holds a mixer channel of its own for life, but there is just one music
 * stream, so `streaming` names the player that has it and the others leave it alone. Without an
 * open device nothing is loaded, yet players still keep their state.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr Uint32 MAX_KEPT_BYTES = 512 * 1024;

}  // namespace

Audio::Audio(bool wanted) {
    if (!wanted) return;
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (!open) Log::Info(std::string("no sound: ") + SDL_GetError());
}

Audio::~Audio() {
    // The samples are freed while the mixer is still open.
    effects.clear();
    if (open) Mix_HaltMusic();
    if (open) Mix_CloseAudio();
    // Asks SDL rather than `open`, since the subsystem may have started although the device did
    // not.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string Audio::ClipPath(const std::string& clip) {
    return AssetPath("sounds/" + clip + ".wav");
}

int Audio::TakeChannel() {
    // The lowest free channel is reused; when all are taken, the list grows by one.
    const int channel =
        static_cast<int>(std::find(channelTaken.begin(), channelTaken.end(), false) - channelTaken.begin());
    if (channel == std::ssize(channelTaken)) channelTaken.push_back(true);
    channelTaken[channel] = true;
    // An argument of -1 only reports the count. With 8 channels, number 8 makes it 9.
    if (open && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
}

bool Audio::Streams(const std::string& clip) {
    std::error_code unreadable;
    const auto bytes = std::filesystem::file_size(ClipPath(clip), unreadable);
    // An unreadable file does not stream, so it goes to Load, which reports it.
    return !unreadable && bytes > MAX_KEPT_BYTES;
}

std::shared_ptr<_Mix_Music> Audio::OpenTrack(const std::string& clip) {
    Mix_Music* opened = open ? Mix_LoadMUS(ClipPath(clip).c_str()) : nullptr;
    if (open && !opened) Log::Problem("missing sound " + clip);
    return opened ? std::shared_ptr<_Mix_Music>(opened, Mix_FreeMusic) : nullptr;
}

std::shared_ptr<Mix_Chunk> Audio::Load(const std::string& clip) {
    if (const auto kept = effects.find(clip); kept != effects.end()) return kept->second;
    const std::string path = ClipPath(clip);
    Mix_Chunk* loaded = open ? Mix_LoadWAV(path.c_str()) : nullptr;
    // Without a device nothing can be loaded, so only the file's existence is checked.
    if (open ? !loaded : !FileExists(path)) Log::Problem("missing sound " + clip);
    if (!loaded) return nullptr;

    const std::shared_ptr<Mix_Chunk> samples(loaded, Mix_FreeChunk);
    // A small file can still decode to more than the limit; then only its players keep it alive.
    if (samples->alen <= MAX_KEPT_BYTES) effects[clip] = samples;
    return samples;
}

AudioPlayer::AudioPlayer(const std::string& clip) : channel(Audio::Instance().TakeChannel()) {
    SetClip(clip);
}

AudioPlayer::~AudioPlayer() {
    Stop();
    Audio::Instance().channelTaken[channel] = false;
}

void AudioPlayer::SetClip(const std::string& name) {
    if (name == clip) return;
    // Stop needs the old samples and track to know what to halt, so it comes before they are
    // replaced.
    Stop();
    clip = name;
    const bool streams = !clip.empty() && Audio::Streams(clip);
    track = streams ? Audio::Instance().OpenTrack(clip) : nullptr;
    samples = clip.empty() || streams ? nullptr : Audio::Instance().Load(clip);
}

bool AudioPlayer::IsStreaming() const {
    return track && Audio::Instance().streaming == this;
}

void AudioPlayer::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.f, 1.f);
    // Half volume is 64 of the mixer's 128.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (samples) Mix_Volume(channel, level);
    if (IsStreaming()) Mix_VolumeMusic(level);
}

void AudioPlayer::Play() {
    if (clip.empty()) return;
    state = State::Playing;
    // Claimed before SetVolume, which sets the music's volume only for the player that has the
    // stream. The previous one then no longer counts as playing.
    if (track) Audio::Instance().streaming = this;
    SetVolume(volume);
    if (samples) Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    if (track) Mix_PlayMusic(track.get(), loop ? -1 : 0);
}

void AudioPlayer::Stop() {
    state = State::Stopped;
    if (samples) Mix_HaltChannel(channel);
    if (IsStreaming()) {
        Mix_HaltMusic();
        Audio::Instance().streaming = nullptr;
    }
}

void AudioPlayer::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (samples) Mix_Pause(channel);
    if (IsStreaming()) Mix_PauseMusic();
}

void AudioPlayer::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    if (samples) Mix_Resume(channel);
    if (IsStreaming()) Mix_ResumeMusic();
}

bool AudioPlayer::IsPlaying() const {
    if (state != State::Playing) return false;
    if (track) return IsStreaming() && Mix_PlayingMusic();
    // With no samples loaded, the clip counts as playing until it is stopped or paused.
    return !samples || Mix_Playing(channel);
}
