#pragma once

#include "platform/draw/painter.h"
#include "platform/draw/sprite.h"

/// A picture in the node's rectangle, rasterised at the size it really has on the screen.
class Image : public Graphic {
public:
    enum class Fit {
        /// All of it shows, in its own proportions.
        Contain,
        /// It fills the rectangle and is cut to it.
        Cover,
        /// Its outer thirds become corners of `cornerSize`, and its middle stretches.
        NineSlice,
    };
    enum class FillFrom { Left, Bottom };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : sprite(sprite), fit(fit) {}

    Sprite sprite;
    Fit fit;
    /// Multiplies this picture only. A nine-slice is rasterised anew for each colour, so fade one by its node's tint.
    Color color;
    float cornerSize = 0;
    /// The share of it that shows, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Moves the picture right and up by these shares of its size; what leaves one side comes in at the other.
    Vec2 scroll;

    void Draw(Painter& painter, const Placement& placement) override;
    /// A nine-slice is quick to make, and is made when it is drawn.
    void Prepare(Painter& painter, Vec2 density) override;

private:
    Rect Area(const Svg& svg) const;
    /// A nine-sliced picture's key has its corner's size as the variant, and its colour.
    TextureKey Key(Vec2 size, Vec2 density) const;
    static Bitmap Rasterise(const Svg& svg, const TextureKey& key, Color color);
    const Texture& Raster(Painter& painter, const Svg& svg, Vec2 size, Vec2 density) const;
};

/// One flat colour over the node's rectangle.
class Wash : public Graphic {
public:
    explicit Wash(Color color) : color(color) {}

    Color color;

    void Draw(Painter& painter, const Placement& placement) override {
        painter.Fill(GetNode().LocalRect(), placement, color);
    }
};
