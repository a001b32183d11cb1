/*
 * Counts the fingers on one node, so that only the first one down and the last one up raise events
 * and move the face.
 */
#include "platform/widgets/button.h"

namespace {

constexpr float SINK = 5;
constexpr Color DIMMED{0.62f, 0.6f, 0.66f};

}  // namespace

void Button::SetInteractable(bool on) {
    if (std::exchange(interactable, on) != on) GetNode().tint = on ? Color{} : DIMMED;
}

void Button::OnPress(Vec2) {
    if (!interactable || fingers++ > 0) return;
    if (face) face->pose.offset.y = -SINK;
    onPress();
}

void Button::OnRelease() {
    // A press refused while not interactable was never counted, so its release ends here.
    if (fingers == 0 || --fingers > 0) return;
    if (face) face->pose.offset.y = 0;
    onRelease();
}

void Button::OnClick() {
    if (interactable) onClick();
}
