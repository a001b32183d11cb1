#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/singleton.h"

struct Mix_Chunk;

/// The sound device. Without one, everything works as usual in silence.
class Audio : public Singleton<Audio> {
public:
    explicit Audio(bool wanted);
    ~Audio();

    /// The file that the build renders from data/audio/NAME.abc, for a name such as "effects/cash".
    static std::string ClipPath(const std::string& clip);
    bool HasDevice() const { return open; }

private:
    friend class AudioPlayer;

    int TakeChannel();
    std::shared_ptr<Mix_Chunk> Load(const std::string& clip);

    bool open = false;
    std::vector<bool> channelTaken;
    /// Short clips stay loaded; a track is held only by its player.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
};

/// Plays one clip at a time, on a channel of its own.
class AudioPlayer {
public:
    explicit AudioPlayer(const std::string& clip = "");
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;

    /// Counts from the next `Play`.
    bool loop = false;

    /// A different clip stops what is playing. A missing one is reported.
    void SetClip(const std::string& name);
    const std::string& Clip() const { return clip; }
    /// From 0 to 1.
    void SetVolume(float newVolume);
    float Volume() const { return volume; }

    /// From the start.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// Without a device, a clip counts as playing until it is stopped.
    bool IsPlaying() const;

private:
    enum class State { Stopped, Playing, Paused };

    int channel;
    std::string clip;
    std::shared_ptr<Mix_Chunk> samples;
    float volume = 1;
    State state = State::Stopped;
};
