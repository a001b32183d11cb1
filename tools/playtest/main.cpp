/*
 * Plays a script against one player and turns the outcome into the exit code. The options are read
 * first, then the player is built, then the language is set while the game is not yet running, and
 * last the script is read from standard input or the named file. Lines run in order through one
 * Script until one throws.
 */
#include <fstream>
#include <iostream>

#include "platform/base/files.h"
#include "platform/engine/command_line.h"
#include "playtest/script.h"

namespace {

// The number goes up before a line runs and counts blank lines too, so it fits what an editor
// shows. A failing third line of a.txt is reported as a.txt:3, the line itself and the reason, and
// nothing after it runs.
int Play(Player& player, std::istream& lines, const std::string& source) {
    Script script(player, std::cout);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            script.Run(line);
        } catch (const std::runtime_error& error) {
            std::cerr << source << ':' << number << ": " << line << ": " << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}

void ChooseLanguage(Player& player, const std::string& code) {
    if (!FindLanguage(code)) throw FatalError("there is no language " + code);
    player.device.locale = FindLanguage(code)->code;
    // A save can hold a language of its own, so that entry goes and the locale is what remains.
    // Without a save there is nothing to delete, and no store is opened.
    if (FileExists(player.DataFolder() + "/save.db")) player.WithStore([](Store& store) { store.Delete("language"); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder, language, path;
    unsigned seed = 1;
    bool dev = false;
    CommandLine line("playtest", "Plays Pellwick from a script, without a display and on virtual clocks.");
    line.Option("--data-dir", dataFolder, "The data folder; a fresh one by default");
    line.Option("--seed", seed, "The same script and seed always give the same run");
    line.Option("--language", language, "en, ko, ja, zh-Hans or zh-Hant");
    line.Flag("--dev", dev, "Add the developers' cheat panel");
    line.Option("script", path, "The script; standard input by default");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    try {
        Player player(dataFolder, seed);
        player.dev = dev;
        if (!language.empty()) ChooseLanguage(player, language);
        if (path.empty()) return Play(player, std::cin, "line");
        std::ifstream file(path);
        if (!file) throw FatalError("cannot read " + path);
        return Play(player, file, path);
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
