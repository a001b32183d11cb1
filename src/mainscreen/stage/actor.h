#pragma once

#include "platform/animation/animator.h"
#include "platform/input/pointer.h"

/// A character on the stage. It speaks when tapped, and can be dragged about in move mode.
class Actor : public Component, public DragHandler {
public:
    Animator* m_Animator = nullptr;
    /// Where the player has put it; its record stores this.
    Vec2 currentPosition;

    void ResetPosition() { MoveTo(startPosition); }
    /// Asks for a speech bubble, at most once in four seconds.
    void SetDialog();

    void OnCreate() override;
    void OnDrag(Vec2 point, Vec2 delta) override;

protected:
    /// `range` is where its feet may be.
    explicit Actor(Rect range) : range(range) {}

    /// Notes its place in the layout, then goes to `currentPosition`.
    void TakePlace();
    /// Speaks by itself every 10 to 14 seconds.
    Routine Chatter();
    virtual void Speak(Vec2 feet) = 0;

private:
    void MoveTo(Vec2 point);

    Rect range;
    Vec2 startPosition;
    bool onDialog = false;
};
