#pragma once

#include "platform/base/log.h"

/// Named events, kept in a size-capped local file. Nothing leaves the machine.
class Analytics : public Singleton<Analytics> {
public:
    explicit Analytics(const std::string& path);

    /// Events are dropped until collection is on.
    static void SetCollectionEnabled(bool enabled) { Instance().collecting = enabled; }
    static void LogEvent(std::string_view name);
    static void LogCustomEvent(std::string_view name, std::string_view key, std::string_view value);

private:
    LogFile file;
    bool collecting = false;
};
