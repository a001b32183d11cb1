#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/scene/node.h"

/// Key poses over time for a node and the nodes beneath it. docs/content.md describes the file.
struct Clip {
    enum class Ease { Smooth, Linear, In, Out, Step };
    struct Key {
        float time;
        /// How it is approached.
        Ease ease;
    };
    /// One node's pose at each key.
    struct Track {
        std::string target;
        std::vector<Pose> poses;
    };
    struct Cue {
        float time;
        std::string name;
    };
    /// A moment as two keys and the way from the first to the second.
    struct Moment {
        size_t from;
        size_t to;
        float blend;
    };

    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<Key> keys;
    std::vector<Track> tracks;
    std::vector<Cue> events;

    static Clip FromJson(const Json& json);
    /// For a time from 0 to the length. A looping clip moves on from its last key to its first.
    Moment At(float time) const;
};

Pose Blend(const Pose& from, const Pose& to, float t);
