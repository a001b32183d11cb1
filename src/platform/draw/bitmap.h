#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

struct SDL_Surface;

/// Rows of ARGB pixels from the top, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    /// Frees the surface. A null one gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The box around all that is not transparent, in pixels from the top left.
    Rect InkBounds() const;
    bool IsOpaque() const;
    /// Keeps the outer thirds as corners and edges, and repeats the middle to reach the size.
    Bitmap NineSliced(int newWidth, int newHeight) const;
    void Multiply(Color color);
};

/// A bitmap as runs of one pixel value, row after row: drawn art, with its flat colours, takes a small share of its
/// size so.
struct PackedBitmap {
    int width = 0;
    int height = 0;
    /// Each run is its length, then its pixel.
    std::vector<uint32_t> runs;

    /// The part of the bitmap, in its pixels.
    static PackedBitmap Pack(const Bitmap& bitmap, const Rect& part);
    Bitmap Unpack() const;
    /// Into rows this many pixels apart.
    void UnpackInto(uint32_t* rows, int pitch) const;
    size_t Bytes() const { return runs.capacity() * sizeof(uint32_t); }
};
