/*
 * Draws a picture from a texture that is cached under its size in pixels and, for a nine-slice,
 * its corner and colour too. Draw works out the area, gets the texture by its key and blits the
 * visible parts. Prepare asks for a texture ahead of that and must build its key from the same
 * area and density, or Draw would not find it.
 */
#include "platform/widgets/image.h"

namespace {

int Pixels(float length) {
    return std::max(1, static_cast<int>(length + 0.5f));
}

}  // namespace

void Image::Draw(Painter& painter, const Placement& placement) {
    const Svg* svg = sprite.Load();
    if (!svg || fill <= 0) return;
    const Rect area = Area(*svg);
    const Texture& texture = Raster(painter, *svg, area.Size(), placement.density);
    // A nine-slice's texture has its colour multiplied in already, so it must not be applied
    // again.
    const Color shade = fit == Fit::NineSlice ? Color{} : color;

    // In shares of the area: what the fill lets through, and up to four copies of the picture that lie under it.
    const float filled = std::min(fill, 1.f);
    const Rect window{{}, fillFrom == FillFrom::Left ? Vec2{filled, 1} : Vec2{1, filled}};
    const Vec2 shift{scroll.x - std::floor(scroll.x), scroll.y - std::floor(scroll.y)};
    // Rounded to whole texels: a shift of 0.26 in a picture 10 pixels wide moves it by 3 pixels,
    // or 0.3.
    const Vec2 wholeShift =
        Vec2{std::round(shift.x * texture.size.x), std::round(shift.y * texture.size.y)} / texture.size;
    // With a shift of 0.3 to the right, the copies start at 0.3 and -0.7. The window shows 0.7 of
    // the first and 0.3 of the second, and the other two only touch its edge.
    for (const Vec2 back : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 corner = wholeShift - back;
        const Rect shown = window.Intersect({corner, corner + Vec2{1, 1}});
        if (shown.IsEmpty()) continue;
        // The area's y grows upwards but the texture's grows downwards, so the top of the part
        // comes from `shown.max`.
        const Rect part{Vec2{shown.min.x - corner.x, 1 - (shown.max.y - corner.y)} * texture.size,
                        Vec2{shown.max.x - corner.x, 1 - (shown.min.y - corner.y)} * texture.size};
        painter.Blit(texture, part, {area.At(shown.min), area.At(shown.max)}, placement, shade);
    }
}

Rect Image::Area(const Svg& svg) const {
    const Rect box = GetNode().LocalRect();
    if (fit != Fit::Contain) return box;
    const Vec2 ratio = box.Size() / svg.viewBox.Size();
    // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 box is scaled by 2, not 4.
    return Rect::Around(box.Centre(), svg.viewBox.Size() * std::min(ratio.x, ratio.y));
}

void Image::Prepare(Painter& painter, Vec2 density) {
    const Svg* svg = sprite.Load();
    if (!svg) return;
    const TextureKey key = Key(Area(*svg).Size(), density);
    // Sprites keep their pictures for the whole run, unchanged once loaded.
    painter.Textures().Prepare(key, [svg, key, color = color] { return Rasterise(*svg, key, color); });
}

TextureKey Image::Key(Vec2 size, Vec2 density) const {
    TextureKey key{TextureKey::Kind::Picture, sprite.Id(), Pixels(size.x * density.x), Pixels(size.y * density.y)};
    if (fit == Fit::NineSlice) {
        // At least 1, since a variant of 0 tells Rasterise that the picture is not sliced.
        key.variant = Pixels(cornerSize * density.x);
        key.color = color.Argb();
    }
    return key;
}

Bitmap Image::Rasterise(const Svg& svg, const TextureKey& key, Color color) {
    if (!key.variant) return svg.Rasterise(key.width, key.height);
    // Slicing and colouring once makes every later frame a plain copy, which the software renderer is good at.
    Bitmap source = svg.Rasterise(3 * key.variant, 3 * key.variant);
    source.Multiply(color);
    return source.NineSliced(key.width, key.height);
}

const Texture& Image::Raster(Painter& painter, const Svg& svg, Vec2 size, Vec2 density) const {
    const TextureKey key = Key(size, density);
    return painter.Textures().Get(key, [&] { return Rasterise(svg, key, color); });
}
