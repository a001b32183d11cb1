#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

/// A character with what the tags around it ask for.
struct StyledChar {
    char32_t code;
    std::optional<Color> color;
    /// In units; 0 for the text's own size.
    float size = 0;
};

/// What a text is drawn on, which decides the shade of a named colour.
enum class Surface { Dark, Light };

/// Reads <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N>. The two kinds nest apart from each other, so
/// they may be closed in any order, too often or not at all. Anything else in angle brackets is plain text.
std::vector<StyledChar> ParseMarkup(std::string_view text, Surface surface = Surface::Dark);
std::string StripMarkup(std::string_view text);
