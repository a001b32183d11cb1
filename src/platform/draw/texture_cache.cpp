#include "platform/draw/texture_cache.h"

#include <SDL.h>
#include <malloc.h>

namespace {

/// Pixels come and go in blocks this big and bigger.
constexpr int MAPPED_FROM_BYTES = 4 << 20;

size_t BytesOf(const Texture& texture) {
    return texture.handle ? static_cast<size_t>(texture.ink.Size().x * texture.ink.Size().y) * 4 : 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer(renderer), budgetBytes(budgetBytes) {
    // Mapped each on its own, such a block goes back to the system when it is freed. The allocator would otherwise
    // keep it for later, and the process would keep the most that rasterising and dropping pictures ever took.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
}

TextureCache::~TextureCache() {
    for (const auto& [key, entry] : entries) {
        if (entry.texture.handle) SDL_DestroyTexture(entry.texture.handle);
    }
}

Texture TextureCache::Upload(const Bitmap& bitmap) {
    ++rasterisedCount;
    const Rect whole{{}, {float(bitmap.width), float(bitmap.height)}};
    const Rect ink = bitmap.InkBounds();
    if (ink.IsEmpty()) return {.size = whole.Size()};

    // A transparent rim lets a turned picture keep its smooth edge.
    Texture texture{.size = whole.Size(), .ink = Rect::Around(ink.Centre(), ink.Size() + Vec2{2, 2}).Intersect(whole)};
    texture.opaque = bitmap.IsOpaque();
    texture.handle = SDL_CreateTexture(renderer, texture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, int(texture.ink.Size().x), int(texture.ink.Size().y));
    if (!texture.handle) return texture;

    const uint32_t* first = &bitmap.pixels[size_t(texture.ink.min.y) * bitmap.width + size_t(texture.ink.min.x)];
    SDL_UpdateTexture(texture.handle, nullptr, first, bitmap.width * 4);
    SDL_SetTextureScaleMode(texture.handle, SDL_ScaleModeLinear);
    bytes += BytesOf(texture);
    return texture;
}

void TextureCache::Prepare(const TextureKey& key, std::function<Bitmap()> rasterise) {
    if (entries.contains(key) || pending.contains(key)) return;
    pending.emplace(key, std::async(std::launch::async, std::move(rasterise)));
}

Bitmap TextureCache::Collect(Pending::iterator ahead) {
    Bitmap bitmap = ahead->second.get();
    pending.erase(ahead);
    return bitmap;
}

void TextureCache::TakeInFinished() {
    for (auto ahead = pending.begin(); ahead != pending.end();) {
        if (ahead->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++ahead;
            continue;
        }
        const TextureKey key = ahead->first;
        const auto next = std::next(ahead);
        entries[key] = {Upload(Collect(ahead)), frame};
        ahead = next;
    }
}

void TextureCache::AwaitAhead() {
    for (const auto& [key, bitmap] : pending) bitmap.wait();
    TakeInFinished();
}

void TextureCache::EndFrame() {
    TakeInFinished();
    if (bytes > budgetBytes) TrimToBudget();
    ++frame;
}

void TextureCache::TrimToBudget() {
    std::vector<decltype(entries)::iterator> idle;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->second.lastUsed < frame && entry->second.texture.handle) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
    const size_t before = bytes;
    for (const auto entry : idle) {
        if (bytes <= budgetBytes) break;
        bytes -= BytesOf(entry->second.texture);
        SDL_DestroyTexture(entry->second.texture.handle);
        entries.erase(entry);
    }
    // The pixels freed lie between blocks still in use, where the allocator would keep them for itself: the process
    // would hold the most that the pictures ever took, and far more than the budget, after a few screens.
    if (bytes < before) malloc_trim(0);
}
