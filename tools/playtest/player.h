#pragma once

#include "platform/draw/offscreen.h"
#include "platform/engine/engine.h"
#include "playtest/temp_folder.h"
#include "playtest/virtual_device.h"

/// A step that could not be done, or an expectation that did not hold.
struct PlayError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the real game, with the real store and renderer, on a virtual device.
class Player {
public:
    /// An empty folder name means a fresh folder of its own.
    explicit Player(std::string dataFolder = "", uint32_t seed = 1);

    VirtualDevice device;
    bool dev = false;

    const std::string& DataFolder() const { return dataFolder; }
    bool IsRunning() const { return engine.has_value(); }
    /// Launches into the first of the given scenes.
    void Launch(std::vector<Scene::Builder> scenes = {});
    /// Launches the game, up to the game scene's first frame.
    void Start();
    void Quit();
    void Kill();
    /// Runs with the running game's store, or else opens it and flushes afterwards.
    void WithStore(const std::function<void(Store&)>& use);

    /// Stops early when the game quits by itself.
    void Wait(Ticks span);
    /// A tap is a touch of one frame, which takes two.
    void Touch(Vec2 point, Ticks held = FRAME);
    void Drag(Vec2 from, Vec2 to, Ticks span);
    void PressKey(Key key, Ticks held = FRAME);

    /// Throws if the game has reported a problem, or shows a text that does not fit or a picture that is missing.
    void Inspect() const;
    Offscreen& Screen();
    void RequireRunning() const;

private:
    std::optional<TempFolder> ownFolder;
    std::string dataFolder;
    uint32_t seed;
    std::optional<Offscreen> screen;
    std::optional<Engine> engine;
};
