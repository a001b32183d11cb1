#pragma once

#include "platform/base/singleton.h"
#include "platform/scene/node.h"

/// A shower of paper over the whole screen. It takes no presses, and its node is shown only while it falls.
class Confetti : public Component, public Singleton<Confetti> {
public:
    /// Throws the node's children up from both sides, afresh if they are still in the air.
    void Burst();

private:
    Routine Fly();
};

void BuildConfetti(Node& parent);
