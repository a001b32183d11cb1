#pragma once

#include <string>

class Collection;
class Node;

/// The tank and its swimming fish and bubbles, hidden, over the screen.
Node& BuildAquariumWindow(Node& parent);
/// The collection screen and its cooking window, hidden until pushed.
Collection& BuildCollection(Node& parent);
/// The picture of a kind of fish.
std::string FishArt(int kind);
