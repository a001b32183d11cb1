#pragma once

#include <map>

#include "platform/input/input.h"
#include "platform/scene/node.h"

/// Mixed into a component that answers presses on its node or beneath it. Points are on the canvas.
class PressHandler {
public:
    virtual void OnPress(Vec2 /*point*/) {}
    /// Always follows a press, also when the node was hidden meanwhile or the press became a drag.
    virtual void OnRelease() {}
    /// After the release, unless the finger dragged or left the node.
    virtual void OnClick() {}

protected:
    ~PressHandler() = default;
};

/// Mixed into a component that answers drags which begin on its node or beneath it.
class DragHandler {
public:
    /// A finger came down, and may or may not go on to drag.
    virtual void OnGrab() {}
    /// Every frame of the drag, with the way since the last one.
    virtual void OnDrag(Vec2 point, Vec2 delta) = 0;
    virtual void OnDragEnd() {}

protected:
    ~DragHandler() = default;
};

/// Mixed into a component that answers the wheel over its node or beneath it.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hands each finger to the topmost hittable node under it, and from there to the nearest handler above.
class PointerRouter : public Singleton<PointerRouter> {
public:
    /// The topmost shown, hittable node at a canvas point, or null.
    static Node* HitTest(Vec2 point);

    /// How far a finger moves, in screen pixels, before it drags.
    int dragThresholdPixels = 10;

    void Dispatch(Input& input);

private:
    /// A handler that may be destroyed while the finger is down.
    template <class Handler>
    struct Target {
        Target() = default;
        explicit Target(const Node* hit);
        Handler* Get() const { return alive.expired() ? nullptr : handler; }
        Handler* GetShown() const { return Get() && node->IsShown() ? handler : nullptr; }

        Handler* handler = nullptr;
        Node* node = nullptr;
        std::weak_ptr<const void> alive;
    };

    struct Finger {
        Target<PressHandler> press;
        Target<DragHandler> drag;
        Vec2 last;
        bool dragging = false;
    };

    void Begin(Touch& touch);
    void Follow(Finger& finger, Vec2 point) const;
    static void End(const Finger& finger, Vec2 point);

    std::map<int, Finger> fingers;
};
