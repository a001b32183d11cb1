/*
 * Turns the touches of a frame into calls on press, drag and wheel handlers. Begin picks a
 * finger's handlers once, at the point where it came down; Follow and End keep to them wherever it
 * goes. Each is held with a sign of life, so a handler destroyed in between is skipped.
 */
#include "platform/input/pointer.h"

#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace {

Node* TopmostHit(Node& node, Vec2 pointInParent) {
    if (!node.IsShown()) return nullptr;
    const Vec2 point = node.ToParent().Inverse()(pointInParent);
    const bool inside = node.LocalRect().Contains(point);
    // Children may reach outside their parent, so a miss ends the search only where the node
    // confines them.
    if (!inside && (node.masks || node.selfContained)) return nullptr;

    // Later children lie on top, so they are asked first, and before the node itself.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (Node* hit = TopmostHit(**child, point)) return hit;
    }
    return inside && node.hittable ? &node : nullptr;
}

}  // namespace

template <class Handler>
PointerRouter::Target<Handler>::Target(const Node* hit) : handler(hit ? hit->GetAbove<Handler>() : nullptr) {
    // The handler classes know no node, so a cast across to the component finds it. A handler that
    // is no component leaves `alive` empty and counts as gone.
    if (const auto* component = dynamic_cast<Component*>(handler)) {
        node = &component->GetNode();
        alive = component->Life();
    }
}

Node* PointerRouter::HitTest(Vec2 point) {
    Node* hit = TopmostHit(Scene::Instance().Kept(), point);
    return hit ? hit : TopmostHit(Scene::Instance().Root(), point);
}

void PointerRouter::Dispatch(Input& input) {
    for (Touch& touch : input.touches) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        Follow(fingers[touch.id], touch.position);
        // Follow has run first, so the last stretch can still turn a press into a drag.
        if (touch.phase == TouchPhase::Ended) End(fingers.extract(touch.id).mapped(), touch.position);
    }
    if (const float notches = std::exchange(input.wheelNotches, 0.f); notches != 0) {
        if (auto* handler = Target<WheelHandler>(HitTest(input.wheelPosition)).Get()) handler->OnWheel(notches);
    }
}

void PointerRouter::Begin(Touch& touch) {
    const Node* hit = HitTest(touch.position);
    touch.overInterface = hit != nullptr;
    const Finger& finger = fingers[touch.id] = {Target<PressHandler>(hit), Target<DragHandler>(hit), touch.position};
    if (auto* drag = finger.drag.Get()) drag->OnGrab();
    if (auto* press = finger.press.Get()) press->OnPress(touch.position);
}

void PointerRouter::Follow(Finger& finger, Vec2 point) const {
    if (!finger.dragging) {
        const float pixelsPerUnit = Device::Instance().ScreenWidth() / CANVAS.x;
        // On a screen with 2 pixels per unit and a threshold of 10, 5 units are still a press and
        // 6 are a drag.
        if ((point - finger.last).Length() * pixelsPerUnit <= dragThresholdPixels) return;
        finger.dragging = true;
        // Emptying `press` keeps End from releasing it again or clicking.
        if (auto* press = std::exchange(finger.press, {}).Get()) press->OnRelease();
    }
    // `last` stays at the starting point until the drag begins, so the first delta includes the
    // way to the threshold.
    const Vec2 delta = point - std::exchange(finger.last, point);
    if (auto* drag = finger.drag.GetShown()) drag->OnDrag(point, delta);
}

void PointerRouter::End(const Finger& finger, Vec2 point) {
    if (auto* drag = finger.drag.GetShown(); drag && finger.dragging) drag->OnDragEnd();
    if (auto* press = finger.press.Get()) {
        press->OnRelease();
        if (Target<PressHandler>(HitTest(point)).Get() == press) press->OnClick();
    }
}
