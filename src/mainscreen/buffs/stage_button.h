#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// A small button at the right of the stage, with a countdown beside it.
struct StageButton {
    Button& button;
    Image& icon;
    Text& caption;
    Text& time;
};

/// Rows count from the top.
StageButton BuildStageButton(Node& parent, std::string name, int row, Sprite art);
