/*
 * Finds nodes by query, reads their text and works out where a touch would land on them. Searches
 * go through both of the scene's trees, a parent before its children. Matches and Reach answer
 * with an empty result when there is nothing, while ShownNode throws an error that tells a
 * missing, a hidden and an ambiguous node apart.
 */
#include "playtest/nodes.h"

#include "platform/base/strings.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "playtest/player.h"

namespace {

void Walk(Node& node, bool hiddenToo, const std::function<void(Node&)>& visit) {
    // Returning here leaves out all that is beneath a hidden node as well.
    if (!hiddenToo && !node.IsShown()) return;
    visit(node);
    for (const auto& child : node.Children()) Walk(*child, hiddenToo, visit);
}

void WalkScene(bool hiddenToo, const std::function<void(Node&)>& visit) {
    Walk(Scene::Instance().Root(), hiddenToo, visit);
    Walk(Scene::Instance().Kept(), hiddenToo, visit);
}

// Compares from the last name upwards, and ancestors that are not in the query may lie between.
// For "town/btn", the node main/town/panel/btn matches: btn is its own name, panel is passed over
// and town is found.
bool IsMatch(const Node& node, const std::vector<std::string>& names) {
    if (node.name != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (const Node* above = node.Parent(); above && wanted != names.rend(); above = above->Parent()) {
        if (above->name == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

}  // namespace

void ForEachShown(const std::function<void(Node&)>& visit) {
    WalkScene(false, visit);
}

std::vector<Node*> Matches(std::string_view query) {
    const auto names = Split(query, '/');
    std::vector<Node*> matches;
    WalkScene(true, [&](Node& node) {
        if (IsMatch(node, names)) matches.push_back(&node);
    });
    return matches;
}

Node& ShownNode(std::string_view query) {
    auto matches = Matches(query);
    if (matches.empty()) throw PlayError("there is no node " + std::string(query));
    // Removed after the first check, so that a hidden node is not reported as missing.
    std::erase_if(matches, [](const Node* node) { return !node->IsShown(); });
    if (matches.empty()) throw PlayError(std::string(query) + " is hidden");
    if (matches.size() > 1)
        throw PlayError(std::string(query) + " is both " + matches[0]->Path() + " and " + matches[1]->Path());
    return *matches[0];
}

std::string TextOf(Node& node) {
    std::string all;
    Walk(node, false, [&](Node& each) {
        const auto* text = dynamic_cast<Text*>(each.graphic);
        if (text && !text->Get().empty()) all += (all.empty() ? "" : "\n") + StripMarkup(text->Get());
    });
    // Turns the breaks within a text and those between texts alike into a written "\n", which
    // keeps the result on one line.
    return Replace(all, "\n", "\\n");
}

std::optional<Vec2> Reach(Node& node) {
    // Goes from the innermost scroll view outwards. The point is taken afterwards, because
    // scrolling moves the node.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (auto* view = above->Get<ScrollView>()) view->Reveal(node);
    }
    const Vec2 point = node.CanvasRect().Centre();
    if (!Rect::Around({}, CANVAS).Contains(point)) return std::nullopt;

    const Node* hit = PointerRouter::HitTest(point);
    const PressHandler* own = node.Get<PressHandler>();
    // A node with a press handler counts as reached only if that handler is the nearest one above
    // what was hit, so a smaller button lying on its centre blocks it. For other nodes, a hit on
    // nothing, on a descendant or on an ancestor will do.
    if (own) return hit && hit->GetAbove<PressHandler>() == own ? std::optional(point) : std::nullopt;
    return !hit || hit->IsWithin(node) || node.IsWithin(*hit) ? std::optional(point) : std::nullopt;
}
