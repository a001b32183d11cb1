#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/singleton.h"

struct Mix_Chunk;
struct _Mix_Music;
class AudioPlayer;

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
    /// Whether the clip is a track: too long to hold in memory, so it streams from its file.
    static bool Streams(const std::string& clip);
    std::shared_ptr<Mix_Chunk> Load(const std::string& clip);
    std::shared_ptr<_Mix_Music> OpenTrack(const std::string& clip);

    bool open = false;
    std::vector<bool> channelTaken;
    /// Short clips stay loaded; a track is held only by its player.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    /// The device streams one track at a time: the last one played.
    const AudioPlayer* streaming = nullptr;
};

/// Plays one clip at a time, on a channel of its own; a track streams, and one player's track stops another's.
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

    bool IsStreaming() const;

    int channel;
    std::string clip;
    std::shared_ptr<Mix_Chunk> samples;
    std::shared_ptr<_Mix_Music> track;
    float volume = 1;
    State state = State::Stopped;
};
