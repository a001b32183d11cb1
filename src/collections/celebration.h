#pragma once

#include "platform/animation/animator.h"

/// A burst of confetti and a jingle, for the moment a reward is claimed.
class Celebration : public Component {
public:
    Animator* burst = nullptr;

    /// Bursts from the middle of that node.
    void PlayAt(const Node& place);
};

/// Add it last, so that it lies above what it celebrates.
Celebration& BuildCelebration(Node& parent);
