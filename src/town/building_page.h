#pragma once

#include <string>

#include "platform/scene/node.h"

/// A building's cream page, from under the town's title bar to the bottom of the screen. It blocks the map beneath.
Node& BuildingPage(Node& menuParent, std::string name);
