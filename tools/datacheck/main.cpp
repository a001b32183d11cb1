/*
 * Starts a game, runs the three checks on it and prints the problems the log has gathered. Returns
 * 0 with no problems, 1 with some or after a runtime error, and 2 on wrong usage.
 */
#include <iostream>

#include "datacheck/checks.h"
#include "playtest/player.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: datacheck SOURCE_FOLDER\n";
        return 2;
    }
    try {
        Player player;
        player.Start();
        CheckContent();
        CheckSources(argv[1]);
        CheckLanguages();
        const auto& problems = Log::Instance().Problems();
        for (const std::string& problem : problems) std::cerr << problem << '\n';
        std::cout << "datacheck: " << problems.size() << " problems\n";
        return problems.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::cerr << "datacheck: " << error.what() << '\n';
        return 1;
    }
}
