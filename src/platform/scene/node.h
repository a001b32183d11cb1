#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

class Graphic;

/// Motion laid over a node's place by an animation. Pictures are not rasterised anew for it.
struct Pose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

/// A named rectangle in the scene's tree.
///
/// - A node owns its children and components. Later children are drawn, and hit, above earlier ones.
/// - Its own space has the origin at its pivot, with y up.
/// - A destroyed node is hidden at once and freed at the frame's end, so no pointer dangles within a frame.
class Node {
public:
    explicit Node(std::string name, Node* parent = nullptr);
    ~Node();

    std::string name;
    /// What physics callbacks tell nodes apart by.
    std::string tag;

    /// From the anchor to the pivot, in the parent's space.
    Vec2 position;
    Vec2 size;
    /// A point of the parent's rectangle, from (0, 0) at the bottom left to (1, 1).
    Vec2 anchor{0.5f, 0.5f};
    /// A point of this rectangle, likewise.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Pose pose;
    /// Multiplies the colours of this node and of everything beneath it.
    Color tint;

    /// Takes the presses that land on its rectangle.
    bool hittable = false;
    /// What lies beneath it is cut to its rectangle.
    bool masks = false;
    /// Promises that nothing beneath it shows outside its rectangle, so all is skipped while that is out of view.
    bool selfContained = false;
    /// The component that draws this node, if any.
    Graphic* graphic = nullptr;

    Node& AddChild(std::string childName, bool shown = true);
    /// In a running scene, a component added to a shown node gets its hooks at once: build hidden, then show.
    template <class T, class... Args>
    T& Add(Args&&... args);
    void Destroy();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
    /// Parents count.
    bool IsShown() const { return effectivelyShown; }
    /// The node's own flag.
    bool IsShownItself() const { return shownItself; }

    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    std::string Path() const;

    // Look-ups find hidden nodes too, and give null when there is no match.
    /// Follows child names joined by "/".
    Node* Find(std::string_view path);
    /// The first node of this name at any depth.
    Node* FindBeneath(std::string_view wanted);
    template <class T>
    T* Get() const;
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const;
    /// On this node and beneath it, in tree order.
    template <class T>
    std::vector<T*> GetAll() const;

    Rect LocalRect() const { return {size * pivot * -1, size - size * pivot}; }
    Transform ToParent() const;
    Transform ToCanvas() const;
    Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
    /// Where the pivot is on the canvas.
    Vec2 WorldPosition() const { return ToCanvas().origin; }
    void SetWorldPosition(Vec2 point);

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void SpreadVisibility();
    void RunOwnHooks();
    void RunHooks();
    Vec2 AnchorPoint() const { return parent ? parent->LocalRect().At(anchor) : Vec2{}; }

    Node* parent;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
    bool shownItself = true;
    bool effectivelyShown = true;
    bool destroyed = false;
};

/// A member pointer keeps the base's type unless some class overrides the member.
template <class Member>
concept NotOverridden = std::is_same_v<Member, void (Component::*)()>;

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // A frame visits only the components that have something to do in it.
    auto& phases = static_cast<Component&>(added).phases;
    // clang-format off
    phases[int(Phase::FixedUpdate)] = !requires { requires NotOverridden<decltype(&T::FixedUpdate)>; };
    phases[int(Phase::Simulate)] = !requires { requires NotOverridden<decltype(&T::Simulate)>; };
    phases[int(Phase::Update)] = !requires { requires NotOverridden<decltype(&T::Update)>; };
    phases[int(Phase::Animate)] = !requires { requires NotOverridden<decltype(&T::Animate)>; };
    phases[int(Phase::LateUpdate)] = !requires { requires NotOverridden<decltype(&T::LateUpdate)>; };
    // clang-format on
    if constexpr (std::is_base_of_v<Graphic, T>) graphic = &added;
    Attach(std::move(component));
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetAbove() const {
    if (T* own = Get<T>()) return own;
    return parent ? parent->GetAbove<T>() : nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
    std::vector<T*> found;
    if (T* own = Get<T>()) found.push_back(own);
    for (const auto& child : children) {
        for (T* match : child->GetAll<T>()) found.push_back(match);
    }
    return found;
}
