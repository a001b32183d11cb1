#pragma once

#include "platform/scene/node.h"

/// What the street turns into while a per-second boost runs.
class SceneMain_Background : public Component {
public:
    Node* boost = nullptr;
    Node* bigBoost = nullptr;

    void ShowBoost(bool big, bool active) const { (big ? bigBoost : boost)->SetShown(active); }
};

SceneMain_Background& BuildBoostBackgrounds(Node& bg);
/// Lays the glow of the tap boosts just behind Pellwick. It follows him and the boosts by itself.
void BuildBoostAura(Node& beggar);
/// Has one hidden child for each boost.
Node& BuildBuffBar(Node& parent);
