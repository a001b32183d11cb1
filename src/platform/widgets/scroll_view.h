#pragma once

#include "platform/input/pointer.h"

/// Shows a larger content node through its own node's rectangle. It follows the finger, glides on, and stops at the
/// content's edges. It scrolls in each direction in which the content is larger than the view.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// A child of the view's node. It keeps its own scroll position while another one is the content.
    void SetContent(Node* node);
    Node* Content() const { return content; }

    /// Moves the content by this many units, as far as it can go.
    void ScrollBy(Vec2 way);
    /// Scrolls as little as possible to bring a node of the content into view.
    void Reveal(const Node& node);

    void OnCreate() override;
    void OnHide() override;
    void Update() override;
    void OnGrab() override { velocity = {}; }
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(float notches) override;

private:
    Node* content = nullptr;
    /// In units a frame.
    Vec2 velocity;
    bool dragging = false;
};
