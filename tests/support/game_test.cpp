/*
 * Turns script text into play on the test's player, and reads back files from its data folder and
 * values as frames pass.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cmath>

#include "platform/base/files.h"
#include "platform/base/strings.h"

void GameTest::Play(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n')) {
        try {
            script.Run(line);
        } catch (const PlayError& error) {
            // Names the line, since a block of script may hold many.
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
    // The space keeps an event from matching the end of a longer name.
    return static_cast<int>(
        std::ranges::count_if(lines, [&](auto& line) { return line.ends_with(" " + std::string(event)); }));
}

void GameTest::ExpectGlides(std::string_view what, const std::function<float()>& value, int frames, float period) {
    std::vector<float> steps;
    float last = value();
    for (int frame = 0; frame < frames; ++frame) {
        player.Wait(FRAME);
        float step = value() - std::exchange(last, value());
        // Folds a wrap back: with period 1, a move from 0.95 to 0.05 is 0.1, not -0.9.
        if (period > 0) step = std::remainder(step, period);
        steps.push_back(step);
    }
    // Sizes decide the order but the signs are kept, so the product is positive only when neither
    // step is zero and both go the same way.
    const auto [least, most] = std::ranges::minmax(steps, {}, [](float step) { return std::abs(step); });
    EXPECT_GT(least * most, 0) << what << " moves the same way in every frame";
    EXPECT_LT(std::abs(most), std::abs(least) * 1.5f) << what << " moves about as far in every frame";
}
