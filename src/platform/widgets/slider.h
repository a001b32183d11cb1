#pragma once

#include "platform/input/pointer.h"
#include "platform/widgets/image.h"

/// A value from 0 to 1 along the node's width.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    Slider(Image& bar, Node& handle) : bar(bar), handle(handle) {}

    /// Raised when the player changes the value.
    Event<float> onChange;

    float Value() const { return value; }
    /// Raises nothing.
    void SetValue(float newValue);

    void OnCreate() override { GetNode().hittable = true; }
    void OnPress(Vec2 point) override { MoveTo(point); }
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }

private:
    void MoveTo(Vec2 point);

    Image& bar;
    Node& handle;
    float value = 0;
};
