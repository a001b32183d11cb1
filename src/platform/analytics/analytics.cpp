/*
 * Appends one dated line per event to a capped file while collection is on; custom events are
 * flattened to `name key=value` and go through LogEvent.
 */
#include "platform/analytics/analytics.h"

#include "platform/clock/clock.h"

Analytics::Analytics(const std::string& path) : file(path, 256 * 1024) {}

void Analytics::LogEvent(std::string_view name) {
    if (Instance().collecting) Instance().file.Append(DateText(Clock::LocalNow()) + ' ' + std::string(name));
}

void Analytics::LogCustomEvent(std::string_view name, std::string_view key, std::string_view value) {
    LogEvent(std::string(name) + ' ' + std::string(key) + '=' + std::string(value));
}
