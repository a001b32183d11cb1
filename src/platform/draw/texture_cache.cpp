#include "platform/draw/texture_cache.h"

#include <SDL.h>
#include <malloc.h>

namespace {

/// Pixels come and go in blocks this big and bigger.
constexpr int MAPPED_FROM_BYTES = 4 << 20;
/// What is held packed may take this share of the budget: a tenth of the size of what it holds, or less.
constexpr size_t PACKED_SHARE = 2;
/// Giving memory back walks the whole heap: not in every frame.
constexpr uint64_t FRAMES_BETWEEN_TRIMS = 30;

size_t InkBytes(const Texture& texture) {
    return static_cast<size_t>(texture.ink.Size().x * texture.ink.Size().y) * 4;
}

size_t BytesOf(const Texture& texture) {
    return texture.handle ? InkBytes(texture) : 0;
}

/// Drops those of the entries that `may` go, unused for longest first, until `bytes` is within `budget`. `drop` lets
/// go of an entry's pixels and gives their bytes. Whether any went.
template <class Held, class May, class Drop>
bool DropOldest(Held& held, size_t& bytes, size_t budget, May may, Drop drop) {
    std::vector<typename Held::iterator> candidates;
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        if (may(entry->second)) candidates.push_back(entry);
    }
    std::ranges::sort(candidates, {}, [](auto entry) { return entry->second.lastUsed; });
    bool dropped = false;
    for (const auto entry : candidates) {
        if (bytes <= budget) break;
        bytes -= drop(entry->second);
        held.erase(entry);
        dropped = true;
    }
    return dropped;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer(renderer), writableInPlace(IsSoftware(renderer)), budgetBytes(budgetBytes) {
    // Mapped each on its own, such a block goes back to the system when it is freed. The allocator would otherwise
    // keep it for later, and the process would keep the most that rasterising and dropping pictures ever took.
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
}

TextureCache::~TextureCache() {
    for (const auto& [key, entry] : entries) {
        if (entry.texture.handle) SDL_DestroyTexture(entry.texture.handle);
    }
}

Texture TextureCache::ShapeOf(const Bitmap& bitmap) {
    const Rect whole{{}, {float(bitmap.width), float(bitmap.height)}};
    const Rect ink = bitmap.InkBounds();
    if (ink.IsEmpty()) return {.size = whole.Size()};
    // A transparent rim lets a turned picture keep its smooth edge.
    return {.size = whole.Size(),
            .ink = Rect::Around(ink.Centre(), ink.Size() + Vec2{2, 2}).Intersect(whole),
            .opaque = bitmap.IsOpaque()};
}

SDL_Texture* TextureCache::Create(const Texture& shape, int access) {
    if (shape.ink.IsEmpty()) return nullptr;
    SDL_Texture* handle = SDL_CreateTexture(renderer, shape.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                            access, int(shape.ink.Size().x), int(shape.ink.Size().y));
    if (!handle) return nullptr;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    bytes += BytesOf({.handle = handle, .ink = shape.ink});
    return handle;
}

Texture TextureCache::Upload(Texture shape, const uint32_t* ink, int pitch) {
    shape.handle = Create(shape, SDL_TEXTUREACCESS_STATIC);
    if (shape.handle) SDL_UpdateTexture(shape.handle, nullptr, ink, pitch * 4);
    return shape;
}

Texture TextureCache::UploadNew(const Bitmap& bitmap) {
    ++rasterisedCount;
    const Texture shape = ShapeOf(bitmap);
    const size_t first = size_t(shape.ink.min.y) * bitmap.width + size_t(shape.ink.min.x);
    return Upload(shape, bitmap.pixels.data() + first, bitmap.width);
}

void TextureCache::Prepare(const TextureKey& key, std::function<Bitmap()> rasterise) {
    if (entries.contains(key) || pending.contains(key) || packed.contains(key)) return;
    pending.emplace(key, std::async(std::launch::async, [rasterise = std::move(rasterise)] {
                        const Bitmap bitmap = rasterise();
                        const Texture shape = ShapeOf(bitmap);
                        return Packed{shape, PackedBitmap::Pack(bitmap, shape.ink)};
                    }));
}

std::optional<Texture> TextureCache::UploadAhead(const TextureKey& key) {
    if (const auto ahead = pending.find(key); ahead != pending.end()) Collect(ahead);
    const auto held = packed.find(key);
    if (held == packed.end()) return std::nullopt;
    held->second.lastUsed = frame;
    return UploadPacked(held->second.shape, held->second.bitmap);
}

Texture TextureCache::UploadPacked(Texture shape, const PackedBitmap& bitmap) {
    if (!writableInPlace) {
        const Bitmap ink = bitmap.Unpack();
        return Upload(shape, ink.pixels.data(), ink.width);
    }
    // Elsewhere such a texture would keep a copy of its pixels beside it.
    shape.handle = Create(shape, SDL_TEXTUREACCESS_STREAMING);
    void* rows = nullptr;
    int pitch = 0;
    if (shape.handle && SDL_LockTexture(shape.handle, nullptr, &rows, &pitch) == 0) {
        bitmap.UnpackInto(static_cast<uint32_t*>(rows), pitch / 4);
        SDL_UnlockTexture(shape.handle);
    }
    return shape;
}

void TextureCache::Collect(Pending::iterator ahead) {
    Packed made = ahead->second.get();
    made.lastUsed = frame;
    packedBytes += made.bitmap.Bytes();
    ++rasterisedCount;
    packed[ahead->first] = std::move(made);
    pending.erase(ahead);
    // Its bitmap is gone.
    freedSinceTrim = true;
}

void TextureCache::TakeInFinished() {
    for (auto ahead = pending.begin(); ahead != pending.end();) {
        const auto next = std::next(ahead);
        if (ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const TextureKey key = ahead->first;
            Collect(ahead);
            // While the budget has room, it is made ready to draw now, so that showing it costs nothing then.
            const Packed& held = packed.at(key);
            if (bytes + InkBytes(held.shape) <= budgetBytes) {
                entries.try_emplace(key, Entry{UploadPacked(held.shape, held.bitmap), frame});
            }
        }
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
    if (packedBytes > budgetBytes / PACKED_SHARE) TrimPacked();
    // The pixels freed lie between blocks still in use, where the allocator keeps them for itself: the process would
    // hold the most that the pictures ever took, and far more than the budget, after a few screens.
    if (freedSinceTrim && frame >= lastTrim + FRAMES_BETWEEN_TRIMS) {
        malloc_trim(0);
        freedSinceTrim = false;
        lastTrim = frame;
    }
    ++frame;
}

void TextureCache::TrimPacked() {
    freedSinceTrim |= DropOldest(
        packed, packedBytes, budgetBytes / PACKED_SHARE, [](const Packed&) { return true; },
        [](const Packed& held) { return held.bitmap.Bytes(); });
}

void TextureCache::TrimToBudget() {
    freedSinceTrim |= DropOldest(
        entries, bytes, budgetBytes,
        [this](const Entry& entry) { return entry.lastUsed < frame && entry.texture.handle; },
        [](const Entry& entry) {
            const size_t freed = BytesOf(entry.texture);
            SDL_DestroyTexture(entry.texture.handle);
            return freed;
        });
}
