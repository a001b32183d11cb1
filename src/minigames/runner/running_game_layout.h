#pragma once

#include "minigames/runner/running_game.h"

/// The park's running track over the whole screen, hidden; the park starts its runs.
RunningGame& BuildRunningGame(Node& parent);
