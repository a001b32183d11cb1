/*
 * Keeps the tree of nodes, their visibility and their place on the canvas. A change of visibility
 * first spreads through the flags of the subtree and only then runs hooks, parents before
 * children, so a hook finds the flags beneath it already changed. Destroying only hides and queues
 * a node; the scene takes it out of the tree later.
 */
#include "platform/scene/node.h"

#include "platform/scene/scene.h"

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName, bool shown) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName), this));
    child.shownItself = shown;
    child.effectivelyShown = shown && effectivelyShown;
    return child;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    Component& added = *components.emplace_back(std::move(component));
    if (Scene::Instance().awake) added.CatchUp();
}

void Node::Destroy() {
    // A node queued twice would be looked for among its siblings after it had been taken out.
    if (std::exchange(destroyed, true)) return;
    Scene::Instance().doomed.push_back(this);
    // The destroyed flag is already set, so an OnHide that calls Show cannot bring the node back.
    Hide();
}

void Node::SetShown(bool shown) {
    shownItself = shown && !destroyed;
    const bool before = effectivelyShown;
    SpreadVisibility();
    // Under a hidden parent only the node's own flag changes; hooks wait until the parent is
    // shown.
    if (before == effectivelyShown) return;
    if (effectivelyShown) Scene::Instance().Appear(*this);
    if (Scene::Instance().awake) RunHooks();
}

void Node::SpreadVisibility() {
    const bool shown = shownItself && (!parent || parent->effectivelyShown);
    // An unchanged node ends the walk, since what lies beneath depends only on it and on flags of
    // its own.
    if (std::exchange(effectivelyShown, shown) == shown) return;
    for (const auto& child : children) child->SpreadVisibility();
}

void Node::RunOwnHooks() {
    // The size is read anew each time, as a hook may add components here. Those already caught up
    // in Attach, and a second CatchUp changes nothing.
    for (size_t i = 0; i < components.size(); ++i) components[i]->CatchUp();
}

void Node::RunHooks() {
    RunOwnHooks();
    // A hook may add or reorder children.
    std::vector<Node*> snapshot;
    for (const auto& child : children) snapshot.push_back(child.get());
    for (Node* child : snapshot) child->RunHooks();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    auto self = std::move(*from);
    siblings.erase(from);
    // The index counts the siblings without this node: of A, B, C, moving A to 1 gives B, A, C.
    // BringToFront passes 3, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    // The topmost node is left out of the paths beneath it, so the result suits Find on that node.
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child of a given name is followed, even if the rest of the path exists
        // only under a later namesake.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindBeneath(std::string_view wanted) {
    for (const auto& child : children) {
        // Goes depth first: a match deep within the first child wins over the second child itself.
        if (Node* match = child->name == wanted ? child.get() : child->FindBeneath(wanted)) return match;
    }
    return nullptr;
}

Transform Node::ToParent() const {
    const Vec2 stretch = scale * pose.scale;
    const Vec2 origin = AnchorPoint() + position + pose.offset;
    const float angle = (rotation + pose.rotation) * RADIANS_PER_DEGREE;
    if (angle == 0) return {{stretch.x, 0}, {0, stretch.y}, origin};

    const Vec2 turned{std::cos(angle), std::sin(angle)};
    // Stretches before it turns: at 90 degrees a stretch of (2, 3) gives the axes (0, 2) and (-3,
    // 0).
    return {turned * stretch.x, Vec2{-turned.y, turned.x} * stretch.y, origin};
}

Transform Node::ToCanvas() const {
    return parent ? parent->ToCanvas() * ToParent() : ToParent();
}

void Node::SetWorldPosition(Vec2 point) {
    position = (parent ? parent->ToCanvas().Inverse()(point) : point) - AnchorPoint();
}
