#pragma once

#include "platform/base/singleton.h"
#include "platform/json/json.h"

/// data/settings.json, with the player's own settings.json laid over it.
class Settings : public Singleton<Settings> {
public:
    /// Throws a FatalError for a faulty file, a name that is no setting, or a value of the wrong type.
    explicit Settings(const std::string& dataFolder);

    static const Json& Get(std::string_view name);
    /// Empty when the setting is unset.
    static const std::string& Text(std::string_view name) { return Get(name).String(); }

private:
    Json shipped;
    Json own;
};
