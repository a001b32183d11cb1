/*
 * Tells a component when its node comes and goes, and hands its routines and calls to the scene's
 * scheduler.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

Component::~Component() {
    // Tasks hold a plain pointer to their owner, so none may outlive it unstopped.
    if (hasTasks) Scene::Instance().scheduler.StopAll(*this);
    if (toldShown) Scene::Instance().Withdraw(*this);
}

Task Component::Start(Routine routine) {
    hasTasks = true;
    return Scene::Instance().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (hasTasks) Scene::Instance().scheduler.StopRoutines(*this);
}

Task Component::After(Ticks delay, Action action) {
    return Every(delay, Ticks::zero(), std::move(action));
}

Task Component::Every(Ticks delay, Ticks period, Action action) {
    hasTasks = true;
    return Scene::Instance().scheduler.Call(*this, delay, period, std::move(action));
}

void Component::CatchUp() {
    if (node->IsShown() && !std::exchange(created, true)) OnCreate();
    // If OnCreate hid the node again, both are false here and OnShow is skipped.
    if (toldShown == node->IsShown()) return;

    // Set before the hook, so that a hook which changes the visibility back gets the opposite hook
    // from a nested call.
    toldShown = node->IsShown();
    if (toldShown) {
        Scene::Instance().Enrol(*this);
        OnShow();
    } else {
        Scene::Instance().Withdraw(*this);
        StopRoutines();
        OnHide();
    }
}
