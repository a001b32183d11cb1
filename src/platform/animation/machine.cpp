/*
 * Resolves names to machines and clips through static caches of files, clips and machines. Entries
 * are never erased and std::map does not move them, so the pointers handed out stay valid.
 */
#include "platform/animation/machine.h"

#include <map>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

/// The entry of a section that "FILE#NAME" stands for; null when there is none.
const Json& Entry(const std::string& name, std::string_view section) {
    static std::map<std::string, Json> files;
    const size_t hash = name.find('#');
    // Without a '#', npos + 1 wraps to 0 and the whole name serves as both file and entry. A file
    // is loaded once, whatever the outcome.
    const auto [file, isNew] = files.try_emplace(name.substr(0, hash));
    if (isNew) file->second = Json::Load(AssetPath("data/animations/" + file->first + ".json"));
    return file->second[section][name.substr(hash + 1)];
}

const Clip* FindClip(const std::string& name) {
    static std::map<std::string, Clip> clips;
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;
    if (const Json& json = Entry(name, "clips"); json.IsObject()) return &(clips[name] = Clip::FromJson(json));
    Log::Problem("missing animation " + name);
    return nullptr;
}

Machine::State ReadState(const Json& json, const std::string& file) {
    Machine::State state{.trigger = json["trigger"].String(), .wear = json["wear"].String()};
    if (const std::string& clip = json["clip"].String(); !clip.empty()) {
        // A bare clip name belongs to the machine's own file.
        state.clip = FindClip(clip.find('#') == std::string::npos ? file + '#' + clip : clip);
    }
    for (const auto& [parameter, value] : json["when"].Members()) {
        state.when.emplace_back(parameter, value.IsBool() ? value.Bool() : value.Int());
    }
    return state;
}

Machine ReadMachine(const Json& json, const std::string& file) {
    Machine machine{.fade = json["fade"].Float()};
    // A machine without `layers` is read as its own single layer.
    for (const Json& entry : json["layers"].IsArray() ? json["layers"].Items() : Json::Array{json}) {
        const bool first = machine.layers.empty();
        // Unless weights are given, only the first layer is heard: it gets 1, the others 0.
        Machine::Layer layer{entry["weight"].Float(first ? 1 : 0), entry["wear"].String()};
        for (const Json& state : entry["states"].Items()) layer.states.push_back(ReadState(state, file));
        // A later layer without states copies the first one's, which must therefore be read before
        // it.
        if (!first && layer.states.empty()) layer.states = machine.layers[0].states;
        machine.layers.push_back(std::move(layer));
    }
    return machine;
}

}  // namespace

const Machine* Machine::Find(const std::string& name) {
    static std::map<std::string, Machine> machines;
    if (const auto known = machines.find(name); known != machines.end()) return &known->second;
    // A machine takes precedence over a clip of the same name.
    if (const Json& json = Entry(name, "machines"); json.IsObject()) {
        return &(machines[name] = ReadMachine(json, name.substr(0, name.find('#'))));
    }
    const Clip* clip = FindClip(name);
    if (!clip) return nullptr;
    Machine& machine = machines[name];
    // The single state has no conditions, so it holds whatever the parameters are.
    machine.layers.push_back({.weight = 1, .states = {State{.clip = clip}}});
    return &machine;
}
