#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/routine.h"

class Component;

/// Keeps game time, and runs routines and delayed calls when they are due, in the order they were started.
class Scheduler {
public:
    Ticks Now() const { return now; }
    void AdvanceFrame() { now += FRAME; }

    Task Start(const Component& owner, Routine routine);
    /// A period of zero calls once.
    Task Call(const Component& owner, Ticks delay, Ticks period, Action action);
    void StopRoutines(const Component& owner);
    /// Stops the calls as well.
    void StopAll(const Component& owner);

    void RunDue();

private:
    void Resume(Task::State& task);
    void Fire(Task::State& task);

    Ticks now{};
    std::vector<std::shared_ptr<Task::State>> tasks;
};
