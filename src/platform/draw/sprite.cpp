/*
 * Keeps one Entry per name in a table that only grows, so that sprites of the same name share a
 * pointer and compare by it, and the picture is read at the first Load.
 */
#include "platform/draw/sprite.h"

#include <unordered_map>

#include "platform/base/log.h"

struct Sprite::Entry {
    std::string name;
    uint32_t id = 0;
    std::optional<Svg> svg;
    std::string error;
};

Sprite::Sprite(const std::string& name) {
    // Rehashing an unordered_map moves no entries, so the pointers stay good.
    static std::unordered_map<std::string, Entry> entries;
    if (name.empty()) return;
    const auto [found, isNew] = entries.try_emplace(name);
    entry = &found->second;
    // The size already includes the new entry, so ids start at 1 and 0 is left for no picture.
    if (isNew) *entry = {name, static_cast<uint32_t>(entries.size())};
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return entry ? entry->name : none;
}

uint32_t Sprite::Id() const {
    return entry ? entry->id : 0;
}

const Svg* Sprite::Load() const {
    if (!entry) return nullptr;
    // A failure is remembered too: the file is not tried again, though each call reports it.
    if (!entry->svg && entry->error.empty()) entry->svg = Svg::Load(entry->name, entry->error);
    if (entry->svg) return &*entry->svg;
    Log::Problem("missing picture " + entry->name + " (" + entry->error + ")");
    return nullptr;
}
