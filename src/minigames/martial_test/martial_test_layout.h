#pragma once

#include "minigames/martial_test/martial_test.h"

/// The belt test's playfield over the whole screen, hidden; its game is set up by the gym.
MartialTest& BuildMartialTest(Node& parent);
