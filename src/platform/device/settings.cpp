/*
 * Loads the shipped settings, then checks each entry of an optional file in the data folder
 * against them, so that a lookup can prefer the player's value without testing its type again.
 */
#include "platform/device/settings.h"

#include "platform/base/files.h"
#include "platform/base/log.h"

Settings::Settings(const std::string& dataFolder) : shipped(Json::Load(AssetPath("data/settings.json"))) {
    const std::string path = dataFolder + "/settings.json";
    if (!FileExists(path)) return;

    own = Json::Load(path);
    if (!own.IsObject()) throw FatalError(path + ": expected an object of settings");
    for (const auto& [name, value] : own.Members()) {
        // Null stands for absent here, so a shipped null could not be overridden.
        if (shipped[name].IsNull()) throw FatalError(path + ": there is no setting \"" + name + '"');
        if (!value.HasTypeOf(shipped[name])) throw FatalError(path + ": \"" + name + "\" has the wrong type");
    }
}

const Json& Settings::Get(std::string_view name) {
    const Json& shipped = Instance().shipped[name];
    if (shipped.IsNull()) Log::Problem("missing setting " + std::string(name));
    const Json& own = Instance().own[name];
    // A name in neither file gives the shipped null.
    return own.IsNull() ? shipped : own;
}
