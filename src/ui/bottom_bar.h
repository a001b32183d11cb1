#pragma once

#include "platform/scene/node.h"

class ChangePosition;
class Option;

/// The row of buttons along the main screen's bottom. Each closes the top of the stack before it opens its own panel.
class BottomBar : public Component {
public:
    ChangePosition* changePos = nullptr;
    Option* option = nullptr;

    void Init();

    void OnClickOption();
    void OnClickHouse();
    void OnClickChangePos();
};

/// Builds the bar under `parent`, and the panels that it opens.
BottomBar& BuildBottomBar(Node& parent, Node& overlays);
