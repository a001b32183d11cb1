#pragma once

#include <mutex>

#include "platform/base/event.h"
#include "platform/base/singleton.h"

/// Carries a service's completion to the start of the next frame on the main thread.
class Mailbox : public Singleton<Mailbox> {
public:
    /// May be called from any thread.
    void Post(Action action) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(action));
    }

    void Deliver() {
        for (const Action& action : Take()) action();
    }

private:
    std::vector<Action> Take() {
        const std::lock_guard lock(mutex);
        return std::move(waiting);
    }

    std::mutex mutex;
    std::vector<Action> waiting;
};
