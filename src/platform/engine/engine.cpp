/*
 * Starts the services in the order of their declaration, loads the first scene if there is one,
 * and then runs frame by frame: the scene advances, the caller draws, the frame ends.
 */
#include "platform/engine/engine.h"

#include "platform/device/device.h"

Engine::Engine(EngineOptions options)
    : dataFolder(options.dataFolder),
      log(dataFolder + "/logs/game.log"),
      settings(dataFolder),
      store(dataFolder),
      clock(Device::Instance(), store),
      random(options.seed),
      languages(LanguageOfLocale(Device::Instance().Locale())),
      font(Settings::Text("fontFile")),
      analytics(dataFolder + "/logs/analytics.log"),
      audio(options.sound),
      scene(options.scenes) {
    if (options.scenes.empty()) return;
    scene.Load(0);
    scene.EndFrame();
}

void Engine::Frame(const Action& draw) {
    scene.Advance([this] {
        mailbox.Deliver();
        input.BeginFrame();
        pointers.Dispatch(input);
    });
    if (draw) draw();
    scene.EndFrame();
}

void Engine::Close() {
    // Listeners go first, so that what they save is in the store before the good copy is kept.
    onSuspend();
    store.KeepGoodCopy();
}
