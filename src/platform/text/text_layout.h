#pragma once

#include "platform/text/markup.h"

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 28;
    Color color;
    Align align = Align::Centre;
    /// From the top of the box, instead of around its middle.
    bool top = false;
    bool wrap = false;
    /// In units; 0 for none.
    float outline = 0;
    Color outlineColor;
    /// A text that is too large for its box shrinks, but not below this size.
    float minSize = 16;
    /// A wrapped text's lines are evened out, so that none ends on a lone word or character.
    bool balance = false;
};

struct TextLayout {
    struct Glyph {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
        float size;
        float overhang;
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs;
    /// Of all lines together.
    Vec2 extent;
    /// False when the text overflows even at its smallest size.
    bool fits = true;
};

/// Lines wrap at spaces, and between Japanese and Chinese characters but never before closing punctuation.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box);
