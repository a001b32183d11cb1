/*
 * Makes pixel arrays from SDL surfaces, measures, stretches and tints them, and packs them into
 * runs of equal pixels. The functions share one layout, rows without gaps and alpha in the top
 * byte, which Adopt converts a surface into. Packing and unpacking have to agree that a run may
 * cross the end of a row, since the runs store no row ends.
 */
#include "platform/draw/bitmap.h"

#include <SDL.h>

namespace {

/// The source row or column that a nine-slice shows at `at`.
int SliceSource(int at, int sourceLength, int length) {
    // A third of the source at each end, or half the target if that is shorter, so the ends never
    // overlap. From 30 to 100, 5 shows 5, 50 shows 15 and 95 shows 25; from 30 to 5, the target
    // shows 0, 1, 2, 28, 29.
    const int corner = std::min(sourceLength / 3, (length + 1) / 2);
    if (at < corner) return at;
    return at >= length - corner ? sourceLength - (length - at) : sourceLength / 2;
}

}  // namespace

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h, std::vector<uint32_t>(static_cast<size_t>(surface->w) * surface->h)};
    // The surface may pad its rows, so its own pitch is used for reading.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Rect Bitmap::InkBounds() const {
    // Right and bottom lie one past the ink: ink in columns 3 to 5 gives 3 and 6. Without ink the
    // box stays inside out, from (width, height) to (0, 0).
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, last = width;
        while (first < last && !(At(first, y) >> 24)) ++first;
        while (last > first && !(At(last - 1, y) >> 24)) --last;
        if (first == last) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return {{float(left), float(top)}, {float(right), float(bottom)}};
}

bool Bitmap::IsOpaque() const {
    // The rasteriser leaves a gradient a step short of full alpha.
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 >= 253; });
}

Bitmap Bitmap::NineSliced(int newWidth, int newHeight) const {
    if (pixels.empty()) return {};
    Bitmap sliced{newWidth, newHeight, std::vector<uint32_t>(static_cast<size_t>(newWidth) * newHeight)};
    uint32_t* out = sliced.pixels.data();
    for (int y = 0; y < newHeight; ++y) {
        const int sourceY = SliceSource(y, height, newHeight);
        for (int x = 0; x < newWidth; ++x) *out++ = At(SliceSource(x, width, newWidth), sourceY);
    }
    return sliced;
}

void Bitmap::Multiply(Color color) {
    const uint32_t factors = color.Argb();
    for (uint32_t& pixel : pixels) {
        uint32_t product = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Alpha is multiplied too, and each channel rounds down: a factor of 255 keeps a
            // value, and 128 by 128 gives 64.
            product |= (pixel >> shift & 255) * (factors >> shift & 255) / 255 << shift;
        }
        pixel = product;
    }
}

PackedBitmap PackedBitmap::Pack(const Bitmap& bitmap, const Rect& part) {
    PackedBitmap packed{int(part.Size().x), int(part.Size().y), {}};
    const auto add = [&packed](uint32_t pixel, uint32_t count) {
        // Three rows of 4 equal pixels become a single pair, 12 and the pixel.
        if (!packed.runs.empty() && packed.runs.back() == pixel) {
            packed.runs[packed.runs.size() - 2] += count;
        } else {
            packed.runs.insert(packed.runs.end(), {count, pixel});
        }
    };
    for (int y = int(part.min.y); y < int(part.max.y); ++y) {
        const auto end = bitmap.pixels.begin() + (size_t(y) * bitmap.width + size_t(part.max.x));
        for (auto run = end - packed.width; run != end;) {
            const auto next = std::find_if(run, end, [value = *run](uint32_t pixel) { return pixel != value; });
            add(*run, uint32_t(next - run));
            run = next;
        }
    }
    // Bytes counts capacity, so spare room would count as well.
    packed.runs.shrink_to_fit();
    return packed;
}

Bitmap PackedBitmap::Unpack() const {
    Bitmap bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    UnpackInto(bitmap.pixels.data(), width);
    return bitmap;
}

void PackedBitmap::UnpackInto(uint32_t* rows, int pitch) const {
    int x = 0;
    for (size_t run = 0; run < runs.size(); run += 2) {
        for (uint32_t left = runs[run]; left > 0;) {
            // Cut at the row's end: a run of 6 at a width of 4 fills 4, then 2 in the next row.
            // Pixels between width and pitch stay untouched.
            const uint32_t count = std::min(left, uint32_t(width - x));
            std::fill_n(rows + x, count, runs[run + 1]);
            left -= count;
            x += int(count);
            if (x == width) {
                x = 0;
                rows += pitch;
            }
        }
    }
}
