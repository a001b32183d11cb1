#pragma once

#include <string_view>

/// The game's custom events: a name, with one key and its value. The town and the mini-games send them.
class AnalyticsIntegration {
public:
    static void SendCustomEvent(std::string_view _data, std::string_view _event, std::string_view value);
    static void SendCustomEvent(std::string_view _data, std::string_view _event, int value);
};
