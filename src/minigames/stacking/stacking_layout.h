#pragma once

#include "minigames/stacking/ssah_game.h"
#include "minigames/stacking/ssah_ui.h"

struct StackingParts {
    SsahSsahSsah& game;
    SsahUI& ui;
    SsahCamera& camera;
};

/// The stacking game over the whole screen: its camera on the plinth and its heads-up, all hidden.
StackingParts BuildStackingGame(Node& parent);
