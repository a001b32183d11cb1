#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

class Button;

/// One of the computer cafe's games, on its own part of the cafe's panel.
class PcCafeGame : public Component {
public:
    /// Shows the game ready to start, and takes the touches for it.
    virtual void CreateGame() = 0;
    /// Drops a game under way, paying nothing.
    virtual void StopGame() { StopRoutines(); }

protected:
    /// Shows `start` over the hidden `game`; its press reveals the game and calls `begin`.
    void ShowStartCard(Button& start, Node& game, std::function<void()> begin);
    /// Pays `reward` and saves it with the best just judged, then shows `text`. The popup only tells, so that closing
    /// the window on it loses neither.
    void ShowResult(const std::string& text, double reward);
    /// The same, and the game closes with the popup.
    void ShowResultAndClose(const std::string& text, double reward);
};
