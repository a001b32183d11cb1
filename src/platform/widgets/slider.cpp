/*
 * Keeps the bar's fill and the handle in step with one clamped value, and raises `onChange` only
 * when a touch really changes it.
 */
#include "platform/widgets/slider.h"

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, 0.f, 1.f);
    bar.fill = value;
    handle.position.x = (value - 0.5f) * bar.GetNode().size.x;
}

void Slider::MoveTo(Vec2 point) {
    const float before = value;
    const Rect track = bar.GetNode().CanvasRect();
    SetValue((point.x - track.min.x) / track.Size().x);
    if (value != before) onChange(value);
}
