#pragma once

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

/// Keeps rasterised pictures and glyphs within a budget, dropping those unused for longest.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer(renderer), budgetBytes(budgetBytes) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;

    /// Valid until `EndFrame`.
    template <class Rasterise>
    const Texture& Get(const TextureKey& key, Rasterise rasterise) {
        const auto [entry, isNew] = entries.try_emplace(key);
        if (isNew) entry->second.texture = Upload(rasterise());
        entry->second.lastUsed = frame;
        return entry->second.texture;
    }

    /// Trims to the budget, sparing what this frame used.
    void EndFrame();

    size_t Bytes() const { return bytes; }
    int RasterisedCount() const { return rasterisedCount; }

private:
    struct Entry {
        Texture texture;
        uint64_t lastUsed = 0;
    };
    struct Hash {
        size_t operator()(const TextureKey& key) const {
            return ((size_t{key.id} * 4099 + key.width) * 4099 + key.height) * 131 + key.variant + key.color;
        }
    };

    Texture Upload(const Bitmap& bitmap);

    SDL_Renderer* renderer;
    size_t budgetBytes;
    std::unordered_map<TextureKey, Entry, Hash> entries;
    size_t bytes = 0;
    uint64_t frame = 0;
    int rasterisedCount = 0;
};
