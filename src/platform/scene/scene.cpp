/*
 * Drives the frame over lists of shown components, and changes the tree only after drawing.
 * Components enrol when shown and withdraw when hidden or destroyed.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace {

std::unique_ptr<Node> MakeRoot(std::string name) {
    auto node = std::make_unique<Node>(std::move(name));
    node->size = CANVAS;
    return node;
}

void Forget(std::vector<Component*>& list, Component* component) {
    if (const auto entry = std::ranges::find(list, component); entry != list.end()) *entry = nullptr;
}

}  // namespace

Scene::Scene(std::vector<Builder> builders)
    : builders(std::move(builders)), kept(MakeRoot("kept")), root(MakeRoot("root")) {}

// The trees are declared last and so freed first, while the scheduler and lists that component
// destructors use still exist.
Scene::~Scene() = default;

void Scene::Advance(const Action& dispatchInput) {
    scheduler.AdvanceFrame();
    // True when a step's boundary was passed within this frame: at 50 ticks the remainder is 50
    // and physics waits, at 100 it is 40 and physics runs. That makes five steps in six frames.
    if (Now() % PHYSICS_STEP < FRAME) {
        Run(Phase::FixedUpdate, &Component::FixedUpdate);
        Run(Phase::Simulate, &Component::Simulate);
    }
    RunFirstFrames();
    if (dispatchInput) dispatchInput();
    Run(Phase::Update, &Component::Update);
    scheduler.RunDue();
    Run(Phase::Animate, &Component::Animate);
    Run(Phase::LateUpdate, &Component::LateUpdate);
}

void Scene::EndFrame() {
    // Comes before the build, which frees the old tree that doomed nodes may hang in.
    RemoveDoomed();
    if (requested) Build(*std::exchange(requested, std::nullopt));
}

void Scene::Appear(Node& node) {
    // Drawing takes them, so only a window that draws nothing for long, minimised, gathers this many.
    constexpr size_t MOST_APPEARED = 256;
    if (appeared.size() < MOST_APPEARED) appeared.push_back(&node);
}

void Scene::Enrol(Component& component) {
    if (!component.started) unstarted.push_back(&component);
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        if (component.phases[phase]) enrolled[phase].push_back(&component);
    }
}

void Scene::Withdraw(Component& component) {
    // Otherwise hiding and showing a component before its first frame would list it twice, and
    // OnFirstFrame would run twice.
    if (!component.started) Forget(unstarted, &component);
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        if (component.phases[phase]) Forget(enrolled[phase], &component);
    }
}

void Scene::RunFirstFrames() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = unstarted[i]) {
            // Set before the hook, so that hiding and showing the node within it does not queue
            // the component again.
            component->started = true;
            component->OnFirstFrame();
        }
    }
    unstarted.clear();
}

void Scene::Run(Phase phase, void (Component::*step)()) {
    RunFirstFrames();
    auto& list = enrolled[static_cast<int>(phase)];
    std::erase(list, nullptr);
    // The count is fixed, so a component enrolled during the phase waits for the next run, after
    // its OnFirstFrame.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) (list[i]->*step)();
    }
}

void Scene::RemoveDoomed() {
    // All are taken out of the tree before any is freed, since one may lie beneath another.
    std::vector<std::unique_ptr<Node>> removed;
    // IsWithin climbs the parent pointers, so this must precede the freeing.
    std::erase_if(appeared, [this](const Node* node) {
        return std::ranges::any_of(doomed, [node](const Node* gone) { return node->IsWithin(*gone); });
    });
    for (Node* node : std::exchange(doomed, {})) {
        auto& siblings = node->parent->children;
        const auto entry = siblings.begin() + node->SiblingIndex();
        removed.push_back(std::move(*entry));
        siblings.erase(entry);
    }
}

void Scene::Build(int sceneIndex) {
    ahead.clear();
    drawn = false;
    root = MakeRoot("root");
    index = sceneIndex;
    awake = false;
    builders.at(index)(*root);
    appeared = {root.get()};
    // Hooks are still off for other nodes, so whatever these components add or show waits for the
    // walks below.
    root->RunOwnHooks();
    awake = true;
    root->RunHooks();
    kept->RunHooks();
}
