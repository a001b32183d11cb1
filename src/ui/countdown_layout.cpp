#include "ui/countdown.h"
#include "ui/kit/kit.h"

CountdownCover BuildCountdownCover(Button& button, float fontSize) {
    const auto cover = kit::Cover(button.GetNode(), "cover", {}, fontSize);
    // The caption beneath would muddle the digits.
    cover.node.Get<Image>()->color = theme::VIOLET;
    return {&button, &cover.node, &cover.text};
}
