#pragma once

#include <map>

#include "platform/animation/machine.h"

/// Plays a machine on its node and the nodes beneath it, by setting their poses. The layers' motions add up by weight.
/// It starts over each time the node is shown. Parameters and weights are kept, and may be set while it is hidden.
class Animator : public Component {
public:
    /// "FILE#NAME" of a machine or a clip.
    explicit Animator(std::string machineName) : machineName(std::move(machineName)) {}

    /// Raised with the name of each event of a clip as its time passes.
    Event<const std::string&> onEvent;

    /// Keeps the parameters, and returns to the new machine's own weights.
    void SetMachine(std::string name);
    void SetInt(const std::string& parameter, int value);
    void SetBool(const std::string& parameter, bool value) { SetInt(parameter, value); }
    int GetInt(const std::string& parameter) const;
    /// Plays the trigger's state from its start. Does nothing while hidden.
    void SetTrigger(std::string_view trigger);
    /// A layer that the machine does not have is ignored.
    void SetLayerWeight(size_t layer, float weight);
    void Restart();
    /// A switched-off animator holds its pose.
    bool enabled = true;

    void OnShow() override { Restart(); }
    void Animate() override;

private:
    struct Playback {
        float weight = 0;
        const Machine::State* state = nullptr;
        Ticks time{};
        /// For each track of the state's clip, its index in `targets`.
        std::vector<size_t> slots;
    };
    struct Target {
        Node* node;
        /// Where a fade starts from.
        Pose before;
    };

    void Bind();
    bool Holds(const Machine::State& state) const;
    void ChooseStates();
    void Enter(Playback& playback, const Machine::State* state);
    size_t SlotOf(const std::string& target);
    void Dress();
    void ApplyPoses();

    std::string machineName;
    const Machine* machine = nullptr;
    std::map<std::string, int> parameters;
    std::vector<Playback> layers;
    std::vector<Target> targets;
    float fadeLeft = 0;
};
