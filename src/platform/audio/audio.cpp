#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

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
    effects.clear();
    if (open) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string Audio::ClipPath(const std::string& clip) {
    return AssetPath("sounds/" + clip + ".wav");
}

int Audio::TakeChannel() {
    const int channel =
        static_cast<int>(std::find(channelTaken.begin(), channelTaken.end(), false) - channelTaken.begin());
    if (channel == std::ssize(channelTaken)) channelTaken.push_back(true);
    channelTaken[channel] = true;
    if (open && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
}

std::shared_ptr<Mix_Chunk> Audio::Load(const std::string& clip) {
    if (const auto kept = effects.find(clip); kept != effects.end()) return kept->second;
    const std::string path = ClipPath(clip);
    Mix_Chunk* loaded = open ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (open ? !loaded : !FileExists(path)) Log::Problem("missing sound " + clip);
    if (!loaded) return nullptr;

    const std::shared_ptr<Mix_Chunk> samples(loaded, Mix_FreeChunk);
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
    Stop();
    clip = name;
    samples = clip.empty() ? nullptr : Audio::Instance().Load(clip);
}

void AudioPlayer::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.f, 1.f);
    if (samples) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void AudioPlayer::Play() {
    if (clip.empty()) return;
    state = State::Playing;
    SetVolume(volume);
    if (samples) Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
}

void AudioPlayer::Stop() {
    state = State::Stopped;
    if (samples) Mix_HaltChannel(channel);
}

void AudioPlayer::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (samples) Mix_Pause(channel);
}

void AudioPlayer::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    if (samples) Mix_Resume(channel);
}

bool AudioPlayer::IsPlaying() const {
    return state == State::Playing && (!samples || Mix_Playing(channel));
}
