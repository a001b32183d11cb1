/*
 * Builds a figure from one Image per part and, when a picture is worn, moves each node's pivot
 * onto the joint that the picture gives.
 */
#include "platform/animation/rig.h"

namespace {

constexpr size_t SHADOW = 0;
// Indices into PARTS: parts up to the body hang on the figure, later ones on the body, so the
// order there matters.
constexpr size_t BODY = 3;

}  // namespace

Rig::Rig(Node& node) {
    Node* figure = nullptr;
    for (size_t i = 0; i < PARTS.size(); ++i) {
        Node& parent = i == SHADOW ? node : i <= BODY ? *figure : parts[BODY]->GetNode();
        parts[i] = &parent.AddChild(std::string(PARTS[i])).Add<Image>();
        if (i == SHADOW) figure = &node.AddChild("figure");
    }
    figure->anchor = parts[SHADOW]->GetNode().anchor = node.pivot;
}

void Rig::Wear(const std::string& picture) {
    if (std::exchange(worn, picture) == picture) return;
    Vec2 bodyJoint;
    for (size_t i = 0; i < PARTS.size(); ++i) {
        parts[i]->sprite = picture + '#' + std::string(PARTS[i]);
        const Svg* svg = parts[i]->sprite.Load();
        if (!svg) continue;

        // Every part spans the whole picture; only its ink is ever drawn.
        Node& part = parts[i]->GetNode();
        const Vec2 joint{svg->origin.x, -svg->origin.y};
        // An origin a quarter across and three quarters down gives the pivot (0.25, 0.25), as y is
        // flipped.
        const Vec2 share = (svg->origin - svg->viewBox.min) / svg->viewBox.Size();
        part.size = svg->viewBox.Size();
        part.pivot = {share.x, 1 - share.y};
        // `bodyJoint` is zero until the body has been handled; after that, positions are relative
        // to it.
        part.position = joint - bodyJoint;
        if (i > BODY) part.anchor = part.Parent()->pivot;
        if (i == BODY) bodyJoint = joint;
    }
}
