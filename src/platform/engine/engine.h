#pragma once

#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/base/mailbox.h"
#include "platform/base/random.h"
#include "platform/clock/clock.h"
#include "platform/device/settings.h"
#include "platform/https/https.h"
#include "platform/input/pointer.h"
#include "platform/lang/languages.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/text/font.h"

struct EngineOptions {
    std::string dataFolder;
    uint32_t seed = 0;
    bool sound = true;
    /// By index; the first is loaded at once.
    std::vector<Scene::Builder> scenes;
};

/// One run of the game on the existing `Device`: every service, each reached through its own `Instance`.
/// Destroying it is like losing power; `Close` first for an orderly end.
class Engine : public Singleton<Engine> {
public:
    /// Throws a FatalError when the game cannot run.
    explicit Engine(EngineOptions options);

    /// Runs one frame. `draw` is called at the frame's drawing step.
    void Frame(const Action& draw = {});
    void Close();
    const std::string& DataFolder() const { return dataFolder; }

    /// The game is closing or going to the background, and may get no other chance to save.
    Event<> onSuspend;

private:
    // Each may use those above it, for as long as it lives.
    std::string dataFolder;
    Log log;
    Settings settings;
    Store store;
    Clock clock;
    Random random;
    Languages languages;
    Font font;
    Analytics analytics;
    Mailbox mailbox;
    Https https;
    Audio audio;
    Input input;
    PointerRouter pointers;
    Scene scene;
};
