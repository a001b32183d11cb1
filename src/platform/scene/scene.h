#pragma once

#include <array>
#include <optional>

#include "platform/base/singleton.h"
#include "platform/scene/node.h"
#include "platform/scene/scheduler.h"

/// The tree of nodes and the frame that drives it.
///
/// - A scene is built whole with no hook running. Then the components of its root, the frame driver, are created,
///   and only then the rest, in tree order.
/// - A frame is: physics steps, input, updates, due routines and calls, animation, late updates; after drawing,
///   removals and a requested scene change.
class Scene : public Singleton<Scene> {
public:
    using Builder = std::function<void(Node& root)>;

    /// Starts with an empty scene.
    explicit Scene(std::vector<Builder> builders = {});
    ~Scene();

    /// Replaces the scene at the end of the frame.
    void Load(int sceneIndex) { requested = sceneIndex; }
    /// -1 before the first load.
    int Index() const { return index; }

    Node& Root() { return *root; }
    /// What hangs here survives scene loads, and lies above the scene.
    Node& Kept() { return *kept; }

    /// Has the painter rasterise the pictures of the node, and of the nodes beneath it that show with it and lie in
    /// view, in the background before it is first shown: for those that doing then would hold up that frame. The node
    /// belongs to the scene now loaded.
    void RasteriseAhead(Node& node) { ahead.push_back(&node); }
    /// What was asked for since the last call; nothing at the scene's first drawing, which has enough to do.
    std::vector<Node*> TakeAhead() {
        return std::exchange(drawn, true) ? std::exchange(ahead, {}) : std::vector<Node*>{};
    }

    /// The nodes that have come into sight since the last call, a new scene's root among them, for the painter to
    /// make their pictures side by side. Removing a node takes it off.
    std::vector<Node*> TakeAppeared() { return std::exchange(appeared, {}); }
    /// Counts a shown node among those, for what has moved into sight within it, such as a scrolled list's rows.
    void Appear(Node& node);

    /// Game time since the program started.
    Ticks Now() const { return scheduler.Now(); }
    /// How far the frame is from the last physics step to the next, from 0 to 1.
    float PhysicsBlend() const { return static_cast<float>((Now() % PHYSICS_STEP).count()) / PHYSICS_STEP.count(); }

    /// The frame up to drawing.
    void Advance(const Action& dispatchInput = {});
    /// The frame after drawing.
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    void Enrol(Component& component);
    void Withdraw(Component& component);
    void RunFirstFrames();
    void Run(Phase phase, void (Component::*step)());
    void RemoveDoomed();
    void Build(int sceneIndex);

    std::vector<Builder> builders;
    Scheduler scheduler;
    /// The shown components. One that leaves becomes null, so that the lists can change while they are walked.
    std::array<std::vector<Component*>, PHASE_COUNT> enrolled;
    std::vector<Component*> unstarted;
    std::vector<Node*> doomed;
    std::vector<Node*> ahead;
    std::vector<Node*> appeared;
    std::optional<int> requested;
    int index = -1;
    bool awake = true;
    /// Whether the painter has drawn this scene.
    bool drawn = false;
    std::unique_ptr<Node> kept;
    std::unique_ptr<Node> root;
};
