#pragma once

#include <string>

#include "platform/base/event.h"

/// A source of rewarded ads. Every event is raised on the main thread, never from within the call that caused it.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId) = 0;

    Event<> initialized;
    Event<> loaded;
    Event<> loadFailed;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    Event<> revenuePaid;
    /// Only for an ad that was watched to its end.
    Event<> rewardReceived;
    Event<> hidden;
};
