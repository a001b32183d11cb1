#pragma once

#include <ostream>
#include <set>
#include <string>

/// Which of the game's screens random play has shown: the tabs, the town's buildings, the popups, the mini-games and
/// whatever else the popup stack has held.
class Coverage {
public:
    /// Learns the running game's screens, after each launch.
    void Survey();
    /// Marks those shown now.
    void Look();

    /// One line: how many were shown, and the names of those that were not.
    void Report(std::ostream& out) const;

private:
    std::set<std::string> screens;
    std::set<std::string> seen;
};
