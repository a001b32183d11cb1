/*
 * Draws marked-up text glyph by glyph from cached textures, using a layout made on demand. Set
 * drops the layout, and Layout makes a new one when there is none or the node's rectangle has
 * changed. The style's colours are read while drawing, so SetColor leaves the layout alone.
 */
#include "platform/widgets/text.h"

#include "platform/text/font.h"

void Text::Set(std::string newMarkup) {
    if (newMarkup == markup) return;
    markup = std::move(newMarkup);
    layout.reset();
}

const TextLayout& Text::Layout() {
    const Rect box = GetNode().LocalRect();
    // The exchange comes first so that the box is stored even when there is no layout yet;
    // otherwise the next call would lay the text out again.
    if (std::exchange(laidOutIn, box) != box || !layout) layout = LayOutText(markup, style, box);
    return *layout;
}

void Text::Draw(Painter& painter, const Placement& placement) {
    // All outlines go down before any glyph's face, so that none covers its neighbour.
    if (style.outline > 0) DrawGlyphs(painter, placement, std::max(1, int(style.outline * placement.density.y + 0.5f)));
    DrawGlyphs(painter, placement, 0);
}

void Text::DrawGlyphs(Painter& painter, const Placement& placement, int outlinePixels) {
    Font& font = Font::Instance();
    const float density = placement.density.y;
    for (const TextLayout::Glyph& glyph : Layout().glyphs) {
        const int pixels = std::max(1, int(glyph.size * density + 0.5f));
        const TextureKey key{TextureKey::Kind::Glyph, font.GlyphId(glyph.code), pixels, pixels, outlinePixels};
        const Texture& texture =
            painter.Textures().Get(key, [&] { return font.Rasterise(glyph.code, pixels, outlinePixels); });

        // From the pen to the texture's top left corner, in whole pixels; the outline pushes it
        // further out both ways.
        const Vec2 toCorner{-std::ceil(glyph.overhang * pixels) - outlinePixels,
                            std::ceil(Font::ASCENT * pixels) + outlinePixels};
        const Vec2 corner = glyph.pen + toCorner / density;
        const Vec2 size = texture.size / density;
        const Rect area{{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
        const Color color = outlinePixels > 0 ? style.outlineColor : glyph.color.value_or(style.color);
        painter.Blit(texture, {{}, texture.size}, area, placement, color);
    }
}
