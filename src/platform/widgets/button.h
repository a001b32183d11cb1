#pragma once

#include "platform/input/pointer.h"

/// Makes its node answer presses. It sinks while held and dims while it is not interactable.
class Button : public Component, public PressHandler {
public:
    Event<> onClick;
    Event<> onPress;
    /// Follows every `onPress`, whatever happens to the button in between.
    Event<> onRelease;
    /// What moves down while the button is held; null for nothing.
    Node* face = nullptr;

    /// A button that is not interactable still blocks what lies beneath it.
    void SetInteractable(bool on);
    bool IsInteractable() const { return interactable; }

    void OnCreate() override { GetNode().hittable = true; }
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnClick() override;

private:
    bool interactable = true;
    int fingers = 0;
};
