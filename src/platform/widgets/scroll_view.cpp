#include "platform/widgets/scroll_view.h"

#include "platform/scene/scene.h"

namespace {

constexpr float GLIDE_KEPT_PER_FRAME = 0.94f;
constexpr float REST_SPEED = 0.2f;
constexpr float WHEEL_UNITS_PER_NOTCH = 120;

/// How far a span must move to lie within `low` to `high`; when it cannot, `low` wins.
float ShiftInto(float from, float to, float low, float high) {
    return std::max(low - from, std::min(0.f, high - to));
}

}  // namespace

void ScrollView::SetContent(Node* node) {
    content = node;
    velocity = {};
    // Before it first shows as well, for what is rasterised ahead of it.
    GetNode().masks = true;
}

void ScrollView::ScrollBy(Vec2 way) {
    if (!content) return;
    const Rect view = GetNode().LocalRect();
    const Rect now = content->ToParent().Bounds(content->LocalRect());
    const Vec2 spare = now.Size() - view.Size();
    const Vec2 before = content->position;
    if (spare.x > 0) content->position.x += std::clamp(way.x, view.max.x - now.max.x, view.max.x - now.max.x + spare.x);
    if (spare.y > 0) content->position.y += std::clamp(way.y, view.max.y - now.max.y, view.max.y - now.max.y + spare.y);
    // What scrolls into view is made side by side, as is a screen that appears, not one picture after another.
    if (content->position != before && content->IsShown()) Scene::Instance().Appear(*content);
}

void ScrollView::Reveal(const Node& node) {
    const Rect view = GetNode().LocalRect();
    const Rect wanted = GetNode().ToCanvas().Inverse().Bounds(node.CanvasRect());
    velocity = {};
    ScrollBy({ShiftInto(wanted.min.x, wanted.max.x, view.min.x, view.max.x),
              ShiftInto(wanted.min.y, wanted.max.y, view.min.y, view.max.y)});
}

void ScrollView::OnCreate() {
    GetNode().hittable = true;
    GetNode().masks = true;
}

void ScrollView::OnHide() {
    velocity = {};
    dragging = false;
}

void ScrollView::Update() {
    if (dragging || velocity.Length() < REST_SPEED) return;
    ScrollBy(velocity);
    velocity = velocity * GLIDE_KEPT_PER_FRAME;
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    const Vec2 way = GetNode().ToCanvas().Inverse().Direction(delta);
    dragging = true;
    velocity = Lerp(velocity, way, 0.4f);
    ScrollBy(way);
}

void ScrollView::OnWheel(float notches) {
    const float speed = notches * WHEEL_UNITS_PER_NOTCH * (1 - GLIDE_KEPT_PER_FRAME);
    const bool sideways = content && content->size.y <= GetNode().size.y;
    velocity += sideways ? Vec2{speed, 0} : Vec2{0, -speed};
}
