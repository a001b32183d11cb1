#include "support/game_test.h"

#include "platform/base/files.h"
#include "platform/base/strings.h"

void GameTest::Play(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n')) {
        try {
            script.Run(line);
        } catch (const PlayError& error) {
            throw PlayError(line + ": " + error.what());
        }
    }
}

void GameTest::StartAfterIntro(std::string_view setUp) {
    Play("set introActive bool true");
    Play(setUp);
    Play("start");
}

void GameTest::UseSettings(std::string_view json) {
    WriteFileAtomically(player.DataFolder() + "/settings.json", json);
}

int GameTest::Logged(std::string_view event) const {
    const auto lines = Split(ReadFile(player.DataFolder() + "/logs/analytics.log").value_or(""), '\n');
    return static_cast<int>(
        std::ranges::count_if(lines, [&](auto& line) { return line.ends_with(" " + std::string(event)); }));
}
