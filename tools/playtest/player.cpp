/*
 * Runs the engine frame by frame on the virtual device. Frames pass in Wait alone, and the touch,
 * drag and key methods are built on it: set the input, let frames pass, release it, let one more
 * pass. A frame can end the game, so they look at the engine again after waiting. The engine
 * exists exactly while the game runs.
 */
#include "playtest/player.h"

#include "app/scenes.h"
#include "core/game_mgr.h"
#include "platform/base/files.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "playtest/nodes.h"

namespace {

constexpr int FINGER = 0;

}  // namespace

Player::Player(std::string folder, uint32_t seed) : dataFolder(std::move(folder)), seed(seed) {
    // The temporary folder belongs to the player and is removed along with it.
    if (dataFolder.empty()) dataFolder = ownFolder.emplace().Path();
    if (!FileExists(dataFolder + "/save.db")) return;

    // A folder that was played in before carries on from the moment of its last save.
    StoredValues values;
    SaveFile(dataFolder + "/save.db").Read(values);
    const auto* uptime = std::get_if<double>(&values["clockUptime"]);
    const auto* unixTime = std::get_if<double>(&values["clockUnixTime"]);
    // Unless both values are there as doubles, the device keeps its default clocks.
    if (!uptime || !unixTime) return;
    device.uptime = Seconds(*uptime / 1000);
    // The device adds the uptime back on to get the time. Saved at an uptime of 5,000 ms and a
    // clock of 1,005,000 ms, it gets a boot time of 1,000,000 ms and shows 1,005,000 again.
    device.bootTime = std::chrono::milliseconds(static_cast<int64_t>(*unixTime - *uptime));
}

void Player::Launch(std::vector<Scene::Builder> scenes) {
    if (engine) throw PlayError("the game is already running");
    device.SwitchOn();
    engine.emplace(EngineOptions{dataFolder, seed, false, std::move(scenes)});
}

void Player::Start() {
    Launch(GameScenes(dev));
    while (Scene::Instance().Index() != GAME_SCENE) Wait(FRAME);
    Wait(FRAME);
}

void Player::Quit() {
    RequireRunning();
    engine->Close();
    Kill();
}

void Player::Kill() {
    RequireRunning();
    // Needs the running game's nodes, so it comes before the reset. If it throws, the game is
    // still running.
    Inspect();
    engine.reset();
}

void Player::WithStore(const std::function<void(Store&)>& use) {
    // The running game's own store is used as it is and not flushed here.
    if (engine) return use(Store::Instance());
    Store store(dataFolder);
    use(store);
    if (!store.Flush()) throw PlayError("the store could not be written");
}

void Player::Wait(Ticks span) {
    RequireRunning();
    // Rounds up to whole frames: a span of one and a half runs two. Quit empties the engine, which
    // ends the loop.
    for (Ticks passed{}; passed < span && engine; passed += FRAME) {
        device.uptime += FRAME;
        engine->Frame();
        if (device.IsQuitting()) Quit();
    }
}

void Player::Touch(Vec2 point, Ticks held) {
    // Press is followed by a frame of its own, which is taken off here. A touch of three frames
    // passes a span of two, so the finger is down for one frame and then two more.
    Drag(point, point, held - FRAME);
}

void Player::Drag(Vec2 from, Vec2 to, Ticks span) {
    RequireRunning();
    Input::Instance().Press(FINGER, from);
    Wait(FRAME);
    // A span of four frames moves to a quarter, a half, three quarters and the end. A span below
    // one frame skips the loop, so the division never meets a zero.
    for (Ticks passed = FRAME; passed <= span && engine; passed += FRAME) {
        const float share = static_cast<float>(passed.count()) / span.count();
        if (from != to) Input::Instance().Move(FINGER, Lerp(from, to, share));
        Wait(FRAME);
    }
    if (!engine) return;
    Input::Instance().Release(FINGER, to);
    Wait(FRAME);
}

void Player::PressKey(Key key, Ticks held) {
    RequireRunning();
    Input::Instance().SetKey(key, true);
    Wait(held);
    if (!engine) return;
    Input::Instance().SetKey(key, false);
    Wait(FRAME);
}

void Player::Inspect() const {
    if (!engine) return;
    ForEachShown([](Node& node) {
        if (const auto* image = dynamic_cast<Image*>(node.graphic)) image->sprite.Load();
        if (auto* text = dynamic_cast<Text*>(node.graphic); text && !text->Layout().fits) {
            // Logged rather than thrown, so that the walk goes on and all problems end up in one
            // error.
            Log::Problem("the text of " + node.Path() + " does not fit: " + TextOf(node));
        }
    });
    std::string problems;
    for (const std::string& problem : Log::Instance().Problems()) problems += (problems.empty() ? "" : "; ") + problem;
    if (!problems.empty()) throw PlayError(problems);
}

Offscreen& Player::Screen() {
    return screen ? *screen : screen.emplace();
}

void Player::RequireRunning() const {
    if (!engine) throw PlayError("the game is not running");
}
