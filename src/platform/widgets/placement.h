#pragma once

#include "platform/scene/node.h"

// Both place the children that are shown themselves from the top down, and set the node's height to hold them.
// A child is taken to keep within its rectangle, so one that is out of view costs nothing.

void PlaceInList(Node& list, float gap, float padding);
/// Cells take the size of the first child.
void PlaceInGrid(Node& grid, int columns, Vec2 gap, float padding);
