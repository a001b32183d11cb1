#pragma once

#include "ui/kit/kit.h"

/// The parts that every row which levels something up has in common.
struct UpgradeRow {
    Node& node;
    Image& background;
    /// The row's top 128 units, which hold the parts below; more can go under it in a taller row.
    Node& head;
    Image& portrait;
    Text& name;
    Text& level;
    /// What it does now, under the name.
    Text& current;
    Button& buy;
    /// On the button: the price in up to two lines, and what it buys.
    Text& cost;
    Text& reward;
};

struct UpgradeRowSpec {
    Sprite portrait;
    std::string title;
    /// Of the two texts whose names differ from row to row.
    const char* currentName;
    const char* rewardName;
    float height = 128;
    float costTagZoom = 1;
    bool currentWraps = false;
};

UpgradeRow BuildUpgradeRow(Node& list, std::string name, const UpgradeRowSpec& spec);
