/*
 * Reads the command line, then runs the game's two scenes in a window until Run returns, turning a
 * FatalError on the way into a message and exit code 1.
 */
#include <iostream>
#include <random>

#include "app/scenes.h"
#include "platform/engine/command_line.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_window.h"

int main(int argc, char** argv) {
    std::string dataFolder = Desktop::DefaultDataFolder();
    bool dev = false;
    CommandLine line("pellwick", "Pellwick: tap your way from a tin can to owning countries.");
    line.Option("--data-dir", dataFolder, "Where the save, the logs and your settings.json live");
    line.Flag("--dev", dev, "Add the developers' cheat panel");
    // A value here ends the program with that code before a window or an engine exists.
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    try {
        GameWindow window("Pellwick", "ui/icons#can");
        Engine engine({.dataFolder = dataFolder, .seed = std::random_device()(), .scenes = GameScenes(dev)});
        window.Run(engine);
        // Tested once Run has returned, so a failed last write still ends in the catch below.
        if (Store::Instance().LastFlushFailed()) throw FatalError("the game could not be saved in " + dataFolder);
    } catch (const FatalError& error) {
        std::cerr << "pellwick: " << error.what() << '\n';
        return 1;
    }
}
