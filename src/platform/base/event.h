#pragma once

#include <functional>
#include <memory>
#include <vector>

using Action = std::function<void()>;

/// Something that callbacks belong to. None of them runs once their owner is gone.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Expires with the owner.
    std::weak_ptr<const void> Life() const {
        if (!life) life = std::make_shared<char>();
        return life;
    }

    /// Wraps a callback so that it does nothing once the owner is gone.
    template <class F>
    auto Guard(F callback) const {
        return [alive = Life(), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    mutable std::shared_ptr<char> life;
};

/// Handlers run in the order they were added, over a copy: a change made meanwhile counts from the next raise.
template <class... Args>
class Event {
public:
    void Add(const Owner& owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers, [](const auto& h) { return h->alive.expired(); });
        handlers.push_back(std::make_shared<Handler>(Handler{&owner, owner.Life(), std::move(handler)}));
    }

    void Remove(const Owner& owner) {
        std::erase_if(handlers, [&](const auto& h) { return h->owner == &owner; });
    }

    void Clear() { handlers.clear(); }

    void operator()(Args... args) const {
        for (const auto& handler : std::vector(handlers)) {
            if (!handler->alive.expired()) handler->call(args...);
        }
    }

private:
    struct Handler {
        const Owner* owner;
        std::weak_ptr<const void> alive;
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Handler>> handlers;
};
