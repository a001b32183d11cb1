#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "playtest/nodes.h"
#include "playtest/script.h"

/// The real game on a virtual device, in a fresh data folder.
class GameTest : public testing::Test {
protected:
    /// Runs lines of playtest script. The first that fails ends the test.
    void Play(std::string_view lines);
    /// Starts as a player who has seen the intro, after these lines.
    void StartAfterIntro(std::string_view setUp = "");
    /// Lays these settings, a JSON object, over the shipped ones at the next start.
    void UseSettings(std::string_view json);
    /// What `text NODE` prints after the colon.
    static std::string Read(std::string_view query) { return TextOf(ShownNode(query)); }
    /// How often the analytics log holds this event.
    int Logged(std::string_view event) const;
    /// Watches a value for some frames and expects it to move the same way by about the same amount in each: a thing
    /// that moves by physics steps alone would stand still in some frames and jump in others. A value that wraps
    /// around, such as a picture's scroll, gives its period.
    void ExpectGlides(std::string_view what, const std::function<float()>& value, int frames = 12, float period = 0);

    Player player;

private:
    std::ostringstream printed;
    Script script{player, printed};
};

/// The engine with an empty scene.
class SceneTest : public testing::Test {
protected:
    SceneTest() { player.Launch(); }

    static Node& Root() { return Scene::Instance().Root(); }
    void Frames(int count) { player.Wait(count * FRAME); }

    Player player;
};
