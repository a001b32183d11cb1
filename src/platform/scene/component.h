#pragma once

#include <bitset>

#include "platform/base/event.h"
#include "platform/scene/routine.h"

class Node;

/// The steps of a frame that a component can take part in, in their order.
enum class Phase { FixedUpdate, Simulate, Update, Animate, LateUpdate };
inline constexpr int PHASE_COUNT = 5;

/// Behaviour attached to a node, which owns it.
///
/// - `OnCreate` runs once, when the node is first shown; `OnShow` and `OnHide` then alternate strictly.
/// - A hook runs after the visibility has changed, and may itself show and hide anything.
/// - No hook runs when a scene is unloaded.
class Component : public Owner {
public:
    virtual ~Component();

    /// Not valid in the constructor.
    Node& GetNode() const { return *node; }

    /// Runs the routine up to its first wait. It ends for good when the node is hidden, and never starts if it is.
    Task Start(Routine routine);
    void StopRoutines();
    /// Calls once after a delay, whether or not the node is shown by then.
    Task After(Ticks delay, Action action);
    /// Calls after a delay and then once per period without drifting, whether or not the node is shown.
    Task Every(Ticks delay, Ticks period, Action action);

    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Once, before the component's first step of any phase.
    virtual void OnFirstFrame() {}

    /// Before each physics step.
    virtual void FixedUpdate() {}
    /// The physics step itself.
    virtual void Simulate() {}
    virtual void Update() {}
    /// After the routines that were due.
    virtual void Animate() {}
    virtual void LateUpdate() {}

private:
    friend class Node;
    friend class Scene;

    /// Runs the hooks that the node's visibility calls for.
    void CatchUp();

    Node* node = nullptr;
    std::bitset<PHASE_COUNT> phases;
    bool created = false;
    bool toldShown = false;
    bool started = false;
    bool hasTasks = false;
};
