#pragma once

#include <ostream>

#include "playtest/player.h"

/// Carries out the lines of a playtest script. docs/playtest.md lists the commands.
class Script {
public:
    Script(Player& player, std::ostream& out) : player(player), out(out) {}

    /// Throws a PlayError when the line fails, or leaves the game with a problem.
    void Run(std::string_view line);

private:
    using Words = std::vector<std::string>;
    struct Command;
    static const Command& Find(const Words& words);

    void Set(const Words& words);
    void Start(const Words&) { player.Start(); }
    void Quit(const Words&) { player.Quit(); }
    void Kill(const Words&) { player.Kill(); }
    void Wait(const Words& words);
    void Away(const Words& words);
    void Tap(const Words& words);
    void Hold(const Words& words);
    void Drag(const Words& words);
    void PressKey(const Words& words);
    void Get(const Words& words);
    void PrintText(const Words& words);
    void Expect(const Words& words);
    void Tree(const Words&);
    void Shot(const Words& words);
    void Net(const Words& words);
    void Monkey(const Words& words);
    void Repeat(const Words& words);
    void If(const Words& words);

    Node& Shown(const std::string& query) const;
    Vec2 PointOf(const std::string& query) const;
    std::string Stored(const std::string& key) const;

    Player& player;
    std::ostream& out;
};
