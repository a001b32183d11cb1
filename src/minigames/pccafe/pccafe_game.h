#pragma once

#include "platform/scene/component.h"

/// One of the computer cafe's games, on its own part of the cafe's panel.
class PcCafeGame : public Component {
public:
    /// Shows the game ready to start, and takes the touches for it.
    virtual void CreateGame() = 0;
    /// Drops a game under way, paying nothing.
    virtual void StopGame() { StopRoutines(); }
};
