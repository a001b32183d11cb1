#pragma once

#include <functional>
#include <future>
#include <optional>
#include <unordered_map>

#include "platform/draw/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

/// A bitmap in the renderer's hands, without its transparent margins.
struct Texture {
    /// Null when nothing is left.
    SDL_Texture* handle = nullptr;
    /// Of the whole bitmap.
    Vec2 size;
    /// The part that the handle holds, in the bitmap's pixels.
    Rect ink;
    bool opaque = false;
};

/// Everything that decides a bitmap's pixels.
struct TextureKey {
    enum class Kind : uint32_t { Picture, Glyph };

    Kind kind;
    uint32_t id;
    int width;
    int height;
    int variant = 0;
    uint32_t color = 0;

    bool operator==(const TextureKey&) const = default;
};

/// Keeps rasterised pictures and glyphs within a budget, dropping those unused for longest. Only the renderer's thread
/// uses it; what is rasterised ahead is done on a thread of its own, and taken in on this one.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, size_t budgetBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;

    /// Valid until `EndFrame`.
    template <class Rasterise>
    const Texture& Get(const TextureKey& key, Rasterise rasterise) {
        const auto [entry, isNew] = entries.try_emplace(key);
        if (isNew) {
            const std::optional<Texture> ahead = UploadAhead(key);
            entry->second.texture = ahead ? *ahead : UploadNew(rasterise());
        }
        entry->second.lastUsed = frame;
        return entry->second.texture;
    }

    /// Starts rasterising in the background, unless the key is held or on its way already. `rasterise` must touch
    /// nothing that another thread changes. What it makes is held packed, until it shows and long after.
    void Prepare(const TextureKey& key, std::function<Bitmap()> rasterise);
    /// Takes in what is rasterised ahead, then trims to the budget, sparing what this frame used.
    void EndFrame();
    /// Waits for everything rasterised ahead and takes it in, so that what is counted next is the game's own doing.
    void AwaitAhead();

    /// Of the pictures ready to draw.
    size_t Bytes() const { return bytes; }
    /// Of those rasterised ahead, held packed.
    size_t PackedBytes() const { return packedBytes; }
    int RasterisedCount() const { return rasterisedCount; }

private:
    struct Entry {
        Texture texture;
        uint64_t lastUsed = 0;
    };
    struct Packed {
        /// Without a handle.
        Texture shape;
        /// Of the part that the texture holds.
        PackedBitmap bitmap;
        uint64_t lastUsed = 0;
    };
    struct Hash {
        size_t operator()(const TextureKey& key) const {
            return ((size_t{key.id} * 4099 + key.width) * 4099 + key.height) * 131 + key.variant + key.color;
        }
    };

    using Pending = std::unordered_map<TextureKey, std::future<Packed>, Hash>;

    /// Where the bitmap has ink, and whether it is opaque.
    static Texture ShapeOf(const Bitmap& bitmap);
    /// A handle for the shape's ink, counted in the bytes; null when there is no ink.
    SDL_Texture* Create(const Texture& shape, int access);
    /// Makes the handle, from rows of the shape's ink this many pixels apart.
    Texture Upload(Texture shape, const uint32_t* ink, int pitch);
    Texture UploadNew(const Bitmap& bitmap);
    Texture UploadPacked(Texture shape, const PackedBitmap& bitmap);
    /// What was rasterised ahead for the key, waiting for it if it is on its way; none if it was not asked for.
    std::optional<Texture> UploadAhead(const TextureKey& key);
    /// Waits for it if it is not done yet.
    void Collect(Pending::iterator ahead);
    void TakeInFinished();
    /// Drops the pictures unused for longest, but none that this frame used.
    void TrimToBudget();
    void TrimPacked();

    SDL_Renderer* renderer;
    /// Whether a texture's pixels lie in memory that can be written in place, as the software renderer's do.
    bool writableInPlace;
    size_t budgetBytes;
    std::unordered_map<TextureKey, Entry, Hash> entries;
    /// Destroying the cache waits for them.
    Pending pending;
    std::unordered_map<TextureKey, Packed, Hash> packed;
    size_t bytes = 0;
    size_t packedBytes = 0;
    uint64_t frame = 0;
    /// Whether pixels were freed since memory was last given back, and when that was.
    bool freedSinceTrim = false;
    uint64_t lastTrim = 0;
    int rasterisedCount = 0;
};
