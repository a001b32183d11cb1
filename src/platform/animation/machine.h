#pragma once

#include "platform/animation/clip.h"

/// Which clip plays for which parameters, as shipped in data/animations. docs/content.md describes the file.
struct Machine {
    struct State {
        /// Null for a state that holds the rest pose.
        const Clip* clip = nullptr;
        /// Parameters and the values they must have; a bool is 0 or 1.
        std::vector<std::pair<std::string, int>> when;
        /// Set for a state that only this trigger enters, and that is left when its clip ends.
        std::string trigger;
        /// The picture that the rig wears meanwhile, if any.
        std::string wear;
    };
    struct Layer {
        float weight = 0;
        std::string wear;
        /// The first whose conditions hold is the one that plays.
        std::vector<State> states;
    };

    std::vector<Layer> layers;
    /// Seconds over which one state's pose gives way to the next.
    float fade = 0;

    /// "FILE#NAME" names a machine, or a clip, which then plays by itself. Null, and reported, when there is neither.
    static const Machine* Find(const std::string& name);
};
