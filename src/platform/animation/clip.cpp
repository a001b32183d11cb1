/*
 * Reads clips from JSON and turns a time into a blend between two keys. Each track has exactly one
 * pose per key, so the indices that At returns fit all tracks.
 */
#include "platform/animation/clip.h"

#include "platform/base/log.h"

namespace {

Clip::Ease ReadEase(const Json& json, Clip::Ease fallback) {
    // In the order of Clip::Ease, because the index is cast to it.
    constexpr std::string_view NAMES[] = {"smooth", "linear", "in", "out", "step"};
    if (json.IsNull()) return fallback;
    const auto name = std::ranges::find(NAMES, json.String());
    if (name != std::end(NAMES)) return static_cast<Clip::Ease>(name - NAMES);
    Log::Problem("unknown ease " + json.String());
    return fallback;
}

Pose ReadPose(const Json& json) {
    // `s` stands in for whichever axis is not given: s 2 with sx 3 gives a scale of (3, 2).
    const float scale = json["s"].Float(1);
    return {{json["x"].Float(), json["y"].Float()},
            json["r"].Float(),
            {json["sx"].Float(scale), json["sy"].Float(scale)},
            json["a"].Float(1)};
}

float Eased(Clip::Ease ease, float t) {
    switch (ease) {
        case Clip::Ease::Smooth: return t * t * (3 - 2 * t);
        case Clip::Ease::In: return t * t;
        case Clip::Ease::Out: return t * (2 - t);
        case Clip::Ease::Step: return t < 1 ? 0 : 1;
        case Clip::Ease::Linear: break;
    }
    return t;
}

}  // namespace

Clip Clip::FromJson(const Json& json) {
    Clip clip{.loop = json["loop"].Bool()};
    const Ease ease = ReadEase(json["ease"], Ease::Smooth);
    const Json::Array& keys = json["keys"].Items();
    for (const Json& key : keys) {
        for (const auto& [target, pose] : key.Members()) {
            // Skips the key's own `t` and `ease`, which are no poses.
            if (!pose.IsObject()) continue;
            auto track = std::ranges::find(clip.tracks, target, &Track::target);
            // Filled up for all keys at once: a key that does not mention the node has it at rest
            // there.
            if (track == clip.tracks.end()) track = clip.tracks.insert(track, {target, std::vector<Pose>(keys.size())});
            // The key is appended after this loop, so the count so far is its index.
            track->poses[clip.keys.size()] = ReadPose(pose);
        }
        clip.keys.push_back({key["t"].Float(), ReadEase(key["ease"], ease)});
    }
    for (const Json& event : json["events"].Items())
        clip.events.push_back({event["t"].Float(), event["name"].String()});
    // At and the default length both need at least one key.
    if (clip.keys.empty()) clip.keys.push_back({0, ease});
    // Never zero, because Animator takes the time modulo the length.
    clip.length = std::max(json["length"].Float(clip.keys.back().time), FRAME_SECONDS);
    return clip;
}

Clip::Moment Clip::At(float time) const {
    size_t from = 0;
    while (from + 1 < keys.size() && keys[from + 1].time <= time) ++from;
    const bool last = from + 1 == keys.size();
    const size_t to = !last ? from + 1 : loop ? 0 : from;
    const float span = (last ? length : keys[to].time) - keys[from].time;
    // In a looping clip of length 1 with keys at 0 and 0.5, time 0.625 runs from the second key to
    // the first, a quarter of the way; a smooth ease makes that 0.156.
    return {from, to, span > 0 ? Eased(keys[to].ease, std::clamp((time - keys[from].time) / span, 0.f, 1.f)) : 0};
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}
