#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/singleton.h"
#include "platform/draw/bitmap.h"

struct _TTF_Font;

/// The game's typeface, in the letter forms of the current language.
class Font : public Singleton<Font> {
public:
    // In ems.
    static constexpr float ASCENT = 1.16f;
    static constexpr float LINE_HEIGHT = 1.3f;
    /// From the top of a line to its baseline, so that capitals and ideographs sit in the middle.
    static constexpr float BASELINE = 1.03f;

    /// Throws a FatalError that names the file when it cannot be used.
    explicit Font(std::string path);
    ~Font();

    struct Metrics {
        /// In ems.
        float advance;
        /// How far the glyph's bitmap starts left of the pen, in ems.
        float overhang;
    };
    /// A glyph that the font lacks is reported.
    const Metrics& Measure(char32_t code);
    /// White on transparent. Its top is the ascent above the baseline, and an outline adds to every side.
    Bitmap Rasterise(char32_t code, int pixelSize, int outlinePixels);
    /// Tells glyphs of different regions apart.
    uint32_t GlyphId(char32_t code) const;

private:
    struct Face {
        std::shared_ptr<_TTF_Font> font;
        std::unordered_map<char32_t, Metrics> metrics;
        int pixelSize = 0;
        int outlinePixels = 0;

        _TTF_Font* At(int newSize, int newOutline);
    };
    Face& CurrentFace();

    std::string path;
    std::map<int, Face> faces;
};
