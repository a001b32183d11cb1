/*
 * Passes custom events on to the platform's analytics, turning a number into decimal text first,
 * as both overloads send the value as text.
 */
#include "services/analytics/analytics_integration.h"

#include <string>

#include "platform/analytics/analytics.h"

void AnalyticsIntegration::SendCustomEvent(std::string_view _data, std::string_view _event, std::string_view value) {
    Analytics::LogCustomEvent(_data, _event, value);
}

void AnalyticsIntegration::SendCustomEvent(std::string_view _data, std::string_view _event, int value) {
    Analytics::LogCustomEvent(_data, _event, std::to_string(value));
}
