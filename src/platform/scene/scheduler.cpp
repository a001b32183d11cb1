/*
 * Runs routines and delayed calls when they fall due. Both are tasks in one list, and a task
 * without an action is a routine.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/node.h"

// A stopped task is only marked, and freed by the next sweep, because it may be the one that is running.
struct Task::State {
    const Component* owner;
    Routine routine;
    Action action;
    Ticks due;
    Ticks period;
    bool stopped = false;
};

bool Task::IsRunning() const {
    const auto task = state.lock();
    return task && !task->stopped;
}

void Task::Stop() {
    if (const auto task = state.lock()) task->stopped = true;
}

Task Scheduler::Start(const Component& owner, Routine routine) {
    const auto task = std::make_shared<Task::State>(Task::State{&owner, std::move(routine)});
    tasks.push_back(task);
    // Already listed, so hiding the owner from within the routine stops this task too.
    Resume(*task);
    return Task(task);
}

Task Scheduler::Call(const Component& owner, Ticks delay, Ticks period, Action action) {
    tasks.push_back(std::make_shared<Task::State>(Task::State{&owner, {}, std::move(action), now + delay, period}));
    return Task(tasks.back());
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : tasks) task->stopped |= task->owner == &owner && !task->action;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& task : tasks) task->stopped |= task->owner == &owner;
}

void Scheduler::RunDue() {
    // Tasks added during the pass wait for the next one. They may move the list, but not the
    // states it points to.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task::State& task = *tasks[i];
        if (task.stopped || task.due > now) continue;
        task.action ? Fire(task) : Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::Resume(Task::State& task) {
    if (!task.owner->GetNode().IsShown()) {
        task.stopped = true;
        return;
    }
    const Routine::Handle routine = task.routine.handle;
    routine.resume();
    // Keeps a stop that the routine asked for while it ran.
    task.stopped |= routine.done();
    // A wait of zero becomes one tick, so the routine cannot resume twice at the same time.
    task.due = now + std::max(routine.promise().wait, Ticks{1});
}

void Scheduler::Fire(Task::State& task) {
    // Catches up on short periods: due at 110 with a period of 20, a call runs three times at 150
    // and is next due at 170.
    while (!task.stopped && task.due <= now) {
        // Decided before the action runs, so that a Stop from inside it is not overwritten.
        task.stopped = task.period <= Ticks::zero();
        task.due += task.period;
        task.action();
    }
}
