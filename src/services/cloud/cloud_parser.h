#pragma once

#include <string>
#include <string_view>

/// Turns the live game into a cloud snapshot's text, and such a text back into the live game.
struct CloudParser {
    /// The snapshot of this moment. Saves the whole state on the way.
    static std::string SetCloudeParseData();
    /// Applies a snapshot, saves it and starts over from the loading scene. A text that is not a whole snapshot is
    /// refused before anything changes, and gives false.
    static bool GetCloudeParseData(std::string_view text);
};
