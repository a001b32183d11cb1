/*
 * Plays a machine's layers on a tree of nodes, summing the weighted poses of their clips each
 * frame. Bind finds the machine and makes one Playback per layer; ChooseStates and SetTrigger pick
 * the states, and every change goes through Enter, which looks up the nodes to move and starts a
 * fade from the poses now showing. While `layers` is not empty `machine` is set, which the loops
 * over layers rely on. `targets` is shared by the layers and only grows, so the indices in `slots`
 * stay valid.
 */
#include "platform/animation/animator.h"

#include "platform/animation/rig.h"
#include "platform/base/log.h"

namespace {

// Offsets and rotations add up, while scale and alpha multiply: two motions of alpha 0.5 leave
// 0.25.
void AddMotion(Pose& pose, const Pose& motion) {
    pose.offset += motion.offset;
    pose.rotation += motion.rotation;
    pose.scale = pose.scale * motion.scale;
    pose.alpha *= motion.alpha;
}

/// Adds the events that lie in the frame which ends at `time`.
void CollectEvents(const Clip& clip, Ticks time, std::vector<const std::string*>& due) {
    for (const Clip::Cue& cue : clip.events) {
        // Time has already moved on by a frame at the first call, so the window covers ticks 1 to
        // FRAME. A cue at 0 is moved to tick 1, or it would fall just outside and be missed.
        const Ticks first = std::max(Seconds(cue.time), Ticks{1});
        if (time < first) continue;
        const Ticks since = clip.loop ? (time - first) % Seconds(clip.length) : time - first;
        if (since < FRAME) due.push_back(&cue.name);
    }
}

}  // namespace

// `targets` is kept, so that ApplyPoses returns nodes which only the old machine moved to their
// rest pose. While hidden, the new machine is bound later, by Restart when the node is shown.
void Animator::SetMachine(std::string name) {
    machineName = std::move(name);
    machine = nullptr;
    layers.clear();
    if (GetNode().IsShown()) Restart();
}

void Animator::SetInt(const std::string& parameter, int value) {
    // An unknown parameter counts as 0, so setting it to 0 for the first time changes nothing.
    if (std::exchange(parameters[parameter], value) != value) ChooseStates();
}

int Animator::GetInt(const std::string& parameter) const {
    const auto entry = parameters.find(parameter);
    return entry == parameters.end() ? 0 : entry->second;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!GetNode().IsShown()) return;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& states = machine->layers[i].states;
        const auto state = std::ranges::find_if(states, [&](auto& s) { return s.trigger == trigger && Holds(s); });
        if (state != states.end()) Enter(layers[i], &*state);
    }
    Dress();
}

void Animator::SetLayerWeight(size_t layer, float weight) {
    // Binding first lets a weight be set before the node was ever shown; the later Bind in Restart
    // finds the machine set and keeps it.
    Bind();
    if (layer < layers.size()) layers[layer].weight = weight;
    Dress();
}

void Animator::Restart() {
    Bind();
    // ChooseStates passes over layers that are in a trigger's state, so they are emptied first.
    for (Playback& playback : layers) Enter(playback, nullptr);
    ChooseStates();
    // Enter has just begun a fade; a restart shows the new pose at once.
    fadeLeft = 0;
    ApplyPoses();
}

void Animator::Animate() {
    if (!enabled) return;
    std::vector<const std::string*> events;
    bool ended = false;
    for (Playback& playback : layers) {
        if (!playback.state || !playback.state->clip) continue;
        const Clip& clip = *playback.state->clip;
        playback.time += FRAME;
        // A layer without weight keeps its time running but raises no events.
        if (playback.weight > 0) CollectEvents(clip, playback.time, events);
        if (!playback.state->trigger.empty() && playback.time >= Seconds(clip.length)) {
            Enter(playback, nullptr);
            ended = true;
        }
    }
    if (ended) ChooseStates();
    fadeLeft -= FRAME_SECONDS;
    ApplyPoses();
    // Raised after the loop over the layers, since a handler may change states or the machine. The
    // names belong to clips that are kept for good.
    for (const std::string* name : events) onEvent(*name);
}

void Animator::Bind() {
    if (machine || !(machine = Machine::Find(machineName))) return;
    for (const Machine::Layer& layer : machine->layers) layers.push_back({.weight = layer.weight});
}

bool Animator::Holds(const Machine::State& state) const {
    return std::ranges::all_of(state.when, [&](const auto& test) { return GetInt(test.first) == test.second; });
}

void Animator::ChooseStates() {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].state && !layers[i].state->trigger.empty()) continue;
        const auto& states = machine->layers[i].states;
        const auto found = std::ranges::find_if(states, [&](auto& s) { return s.trigger.empty() && Holds(s); });
        const Machine::State* state = found == states.end() ? nullptr : &*found;
        // A state that is already playing is left to run on instead of starting over.
        if (state != layers[i].state) Enter(layers[i], state);
    }
    Dress();
}

void Animator::Enter(Playback& playback, const Machine::State* state) {
    playback.state = state;
    playback.time = {};
    playback.slots.clear();
    if (state && state->clip) {
        for (const Clip::Track& track : state->clip->tracks) playback.slots.push_back(SlotOf(track.target));
    }
    // Must follow the lookup of slots, so that targets added just now also get a pose to fade
    // from.
    for (Target& target : targets) target.before = target.node->pose;
    // One fade serves all layers: a change in one of them restarts it for every target.
    fadeLeft = machine->fade;
}

size_t Animator::SlotOf(const std::string& target) {
    Node* node = target == "self" ? &GetNode() : GetNode().FindBeneath(target);
    if (!node) {
        Log::Problem(machineName + " moves " + target + ", which is not under " + GetNode().Path());
        // The motion of a missing node falls to the animator's own node, so that each track still
        // has a valid slot.
        node = &GetNode();
    }
    const size_t slot = std::ranges::find(targets, node, &Target::node) - targets.begin();
    if (slot == targets.size()) targets.push_back({node});
    return slot;
}

// A state that names no costume leaves it to the states below it, so a dancer keeps a costume through a group dance.
void Animator::Dress() {
    Rig* rig = GetNode().Get<Rig>();
    if (!rig || layers.empty()) return;
    // Among equal weights the first layer wins.
    const auto heaviest = std::ranges::max_element(layers, {}, &Playback::weight);
    const Machine::Layer& layer = machine->layers[heaviest - layers.begin()];
    const auto state = std::ranges::find_if(layer.states, [&](const Machine::State& s) {
        return !s.wear.empty() && (s.trigger.empty() ? Holds(s) : &s == heaviest->state);
    });
    const std::string& costume = state == layer.states.end() ? layer.wear : state->wear;
    if (!costume.empty()) rig->Wear(costume);
}

void Animator::ApplyPoses() {
    // Poses are rebuilt from rest every frame; otherwise the sums below would pile up.
    for (Target& target : targets) target.node->pose = {};
    for (const Playback& playback : layers) {
        if (playback.weight <= 0 || playback.slots.empty()) continue;
        const Clip& clip = *playback.state->clip;
        const Ticks length = Seconds(clip.length);
        const auto moment =
            clip.At(float(ToSeconds(clip.loop ? playback.time % length : std::min(playback.time, length))));
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            const std::vector<Pose>& poses = clip.tracks[i].poses;
            const Pose motion = Blend(poses[moment.from], poses[moment.to], moment.blend);
            AddMotion(targets[playback.slots[i]].node->pose, Blend({}, motion, playback.weight));
        }
    }
    if (fadeLeft <= 0) return;
    // With a fade of 0.2 seconds and 0.05 left, a quarter of the old pose still shows.
    for (Target& target : targets)
        target.node->pose = Blend(target.node->pose, target.before, fadeLeft / machine->fade);
}
