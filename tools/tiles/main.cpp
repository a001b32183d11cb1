// Tiles screenshots into one contact sheet, shrunk by a whole factor, and numbers them in an index beside it.

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>

#include "platform/draw/bitmap.h"
#include "platform/engine/command_line.h"

namespace {

// Colours are opaque 0xAARRGGBB values, the layout SavePng hands to SDL as ARGB8888.
constexpr uint32_t PAPER = 0xFF2B2140;
constexpr int GAP = 8;

/// Each pixel the mean of a square of `factor` × `factor` pixels.
Bitmap Shrunk(const Bitmap& picture, int factor) {
    // Whole-number division drops the remainder: a 720 × 1280 picture at factor 3 becomes 240 ×
    // 426, and its last two rows are never read. This also keeps every At call below inside the
    // picture.
    Bitmap small{picture.width / factor, picture.height / factor};
    small.pixels.resize(static_cast<size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            uint32_t sums[3] = {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint32_t pixel = picture.At(x * factor + dx, y * factor + dy);
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel >> (channel * 8) & 0xFF;
                }
            // The alpha of the source is ignored; each result pixel starts opaque and has its
            // three colour bytes filled in.
            uint32_t mean = 0xFF000000;
            // The division binds tighter than the shift, so the mean is rounded down first and
            // then moved to its byte: a sum of 1000 over 9 pixels gives 111.
            for (int channel = 0; channel < 3; ++channel) mean |= sums[channel] / (factor * factor) << (channel * 8);
            small.pixels[static_cast<size_t>(y) * small.width + x] = mean;
        }
    }
    return small;
}

// Clips at the right and bottom edges only, so left and top must not be negative.
void Paste(Bitmap& sheet, const Bitmap& tile, int left, int top) {
    for (int y = 0; y < tile.height && top + y < sheet.height; ++y)
        for (int x = 0; x < tile.width && left + x < sheet.width; ++x)
            sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left + x] = tile.At(x, y);
}

bool SavePng(Bitmap& sheet, const std::string& path) {
    // The surface borrows the sheet's pixels without copying them, so the sheet must stay alive
    // and unresized until the surface is freed. The pitch is in bytes, four to a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(sheet.pixels.data(), sheet.width, sheet.height, 32,
                                                              sheet.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    // Blank lines are skipped, so index numbers count screenshots, not lines of the list.
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, list;
    unsigned columns = 8, factor = 3;
    CommandLine line("tiles", "Tiles screenshots into a contact sheet, with a numbered index beside it.");
    line.Option("out", out, "The PNG file to write; the index goes beside it, named OUT.txt");
    line.Option("list", list, "A file naming one screenshot a line, in the order of the tiles");
    line.Option("--columns", columns, "Tiles in a row");
    line.Option("--shrink", factor, "Each tile is the screenshot shrunk by this whole factor");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    try {
        const auto names = ReadLines(list);
        if (names.empty()) throw std::runtime_error(list + " names no screenshot");
        // Zero is raised to one here and for the shrink factor, since both are used as divisors.
        const int across = static_cast<int>(std::max(columns, 1u));
        const int shrink = static_cast<int>(std::max(factor, 1u));
        std::vector<Bitmap> tiles;
        for (const std::string& name : names) {
            Bitmap picture = Bitmap::Adopt(IMG_Load(name.c_str()));
            if (picture.pixels.empty()) throw std::runtime_error("cannot read " + name);
            // Only the shrunk copy is kept; the full-size picture goes at the end of each pass.
            tiles.push_back(Shrunk(picture, shrink));
        }

        // The first tile sets the cell size for the whole sheet.
        const int tileWidth = tiles[0].width + GAP, tileHeight = tiles[0].height + GAP;
        // Rounds up so a part-filled last row counts: 10 tiles, 8 across, give 17 / 8 = 2 rows.
        const int rows = (static_cast<int>(tiles.size()) + across - 1) / across;
        // Each cell carries one gap, and the extra one closes the far edge. Ten 240 × 426 tiles, 8
        // across, need 8 × 248 + 8 = 1992 by 2 × 434 + 8 = 876 pixels.
        Bitmap sheet{std::min(across, static_cast<int>(tiles.size())) * tileWidth + GAP, rows * tileHeight + GAP};
        sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, PAPER);
        std::ofstream index(out + ".txt");
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int row = static_cast<int>(i) / across, column = static_cast<int>(i) % across;
            Paste(sheet, tiles[i], GAP + column * tileWidth, GAP + row * tileHeight);
            index << i + 1 << "\trow " << row + 1 << ", column " << column + 1 << '\t' << names[i] << '\n';
        }
        if (!SavePng(sheet, out) || !index) throw std::runtime_error("cannot write " + out);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "tiles: " << error.what() << '\n';
        return 1;
    }
}
