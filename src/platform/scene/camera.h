#pragma once

#include "platform/scene/node.h"

/// An orthographic view of a world in units of its own. The world is whatever hangs beneath the camera's node,
/// which the camera moves and scales. Without one, world and canvas are the same.
class Camera : public Component {
public:
    /// The world point at the centre of the view.
    Vec2 Position() const { return position; }
    /// Half of the view's height in world units.
    float Size() const { return size; }
    void Look(Vec2 newPosition, float newSize);

    Vec2 CanvasToWorld(Vec2 point) const { return GetNode().ToCanvas().Inverse()(point); }
    Vec2 WorldToCanvas(Vec2 point) const { return GetNode().ToCanvas()(point); }

private:
    Vec2 position;
    float size = CANVAS.y / 2;
};

/// One frame's step of a critically damped spring toward the target. The caller keeps `velocity` between steps.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds);
