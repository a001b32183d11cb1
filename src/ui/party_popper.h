#pragma once

#include "platform/base/singleton.h"
#include "platform/scene/node.h"

/// One burst of paper over the whole screen. It takes no presses, and its node is shown only while it falls.
class PartyPopper : public Component, public Singleton<PartyPopper> {
public:
    /// Throws the node's children up from both sides, afresh if they are still in the air.
    void Burst();

private:
    Routine Fly();
};

/// The party popper with its jingle, for a purchase or a reward.
void Celebrate();

void BuildPartyPopper(Node& parent);
