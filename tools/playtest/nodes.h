#pragma once

#include <optional>

#include "platform/scene/node.h"

// Finding and reading the running game's nodes. A query is node names joined by "/": it matches a node that has the
// last name, and the others in order among its ancestors.

void ForEachShown(const std::function<void(Node&)>& visit);
/// Hidden ones too.
std::vector<Node*> Matches(std::string_view query);
/// Throws unless exactly one shown node matches.
Node& ShownNode(std::string_view query);
/// Its own text or else those shown beneath it, without tags, and with "\n" written out for a line break.
std::string TextOf(Node& node);
/// Scrolls the node into view, and finds where a touch would reach it; nothing when it is covered or out of reach.
std::optional<Vec2> Reach(Node& node);
