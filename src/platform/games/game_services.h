#pragma once

#include <cstdint>

#include "platform/base/event.h"
#include "platform/clock/date_time.h"

/// What is known about a saved-games slot.
struct SlotInfo {
    std::string name;
    std::string description;
    /// Whether the slot holds bytes that can be read.
    bool hasBytes = false;
    /// In UTC; MIN_DATE when it is not known, as for a slot whose metadata has been lost.
    DateTime lastModified = MIN_DATE;
};

/// Sign-in and leaderboards. Every operation completes in a later frame on the main thread, unless its owner is gone
/// by then.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(const Owner& owner, std::function<void(bool succeeded)> done) = 0;

    virtual void ReportScore(const std::string& boardId, int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& boardId) = 0;
};

/// The saved-games slot of the signed-in player. Every operation completes in a later frame on the main thread, unless
/// its owner is gone by then. An empty result is a failure.
class SavedGames {
public:
    template <class Result>
    using Completion = std::function<void(std::optional<Result>)>;

    /// What one slot holds at most; a service refuses to read more.
    static constexpr size_t MAX_BYTES = 1 << 20;

    virtual ~SavedGames() = default;

    /// Whether its operations can succeed now. Sends no request.
    virtual bool IsReachable() const = 0;
    /// Where versions conflict, the most recently saved one wins.
    virtual void OpenSlot(const Owner& owner, const std::string& name, Completion<SlotInfo> done) = 0;
    virtual void CommitSlot(const Owner& owner, const SlotInfo& slot, std::string bytes, Completion<SlotInfo> done) = 0;
    virtual void ReadSlot(const Owner& owner, const SlotInfo& slot, Completion<std::string> done) = 0;
};
