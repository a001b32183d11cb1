/*
 * Opens the face that the current language asks for when it is first needed, and keeps each one
 * with its own cache of measurements. Measuring and drawing share one TTF_Font per face, so both
 * go through `At` to set the size and outline first.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/lang/languages.h"

namespace {

/// Large enough that whole pixels measure a glyph exactly.
constexpr int MEASURING_SIZE = 1000;

}  // namespace

Font::Font(std::string path) : path(std::move(path)) {
    [[maybe_unused]] static const int initialised = TTF_Init();
    // Opens a face now, so that an unusable file fails at construction.
    CurrentFace();
}

Font::~Font() = default;

Font::Face& Font::CurrentFace() {
    const int index = Languages::Instance().Current().fontFace;
    Face& face = faces[index];
    if (face.font) return face;

    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), MEASURING_SIZE, index);
    // A font of the player's own choosing may have a single face.
    if (!font) font = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
    if (!font) throw FatalError("cannot open the font " + path);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    face.font.reset(font, TTF_CloseFont);
    return face;
}

TTF_Font* Font::Face::At(int newSize, int newOutline) {
    // SDL_ttf drops its cached glyphs when either setting changes, so only real changes are passed
    // on.
    if (std::exchange(pixelSize, newSize) != newSize) TTF_SetFontSize(font.get(), newSize);
    if (std::exchange(outlinePixels, newOutline) != newOutline) TTF_SetFontOutline(font.get(), newOutline);
    return font.get();
}

const Font::Metrics& Font::Measure(char32_t code) {
    Face& face = CurrentFace();
    const auto [entry, isNew] = face.metrics.try_emplace(code);
    if (isNew) {
        TTF_Font* font = face.At(MEASURING_SIZE, 0);
        if (!TTF_GlyphIsProvided32(font, code)) Log::Problem(fmt::format("the font lacks U+{:04X}", uint32_t{code}));
        int left = 0, advance = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, nullptr, &advance);
        // An advance of 600 and a left edge of -50 give 0.6 and 0.05; a left edge of 0 or more
        // gives no overhang.
        entry->second = {float(advance) / MEASURING_SIZE, float(std::max(0, -left)) / MEASURING_SIZE};
    }
    return entry->second;
}

Bitmap Font::Rasterise(char32_t code, int pixelSize, int outlinePixels) {
    return Bitmap::Adopt(
        TTF_RenderGlyph32_Blended(CurrentFace().At(pixelSize, outlinePixels), code, {255, 255, 255, 255}));
}

uint32_t Font::GlyphId(char32_t code) const {
    // The face index takes the top 8 bits and the character the low 24, which hold any code point:
    // face 2 with U+4E00 gives 0x02004E00.
    return static_cast<uint32_t>(Languages::Instance().Current().fontFace) << 24 | code;
}
