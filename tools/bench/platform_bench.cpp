/*
 * Times the program's own drawing and storing against the same work done straight through SDL and
 * SQLite. Both benchmarks build two matching workloads, one to a closure, and hand the pair to
 * CompareWithBare. A change to one closure has to be matched in the other, or the two figures stop
 * being comparable.
 */
#include <SDL.h>

#include "bench/bench.h"
#include "ui/kit/kit.h"

namespace {

constexpr int TURNING = 140;
constexpr int STILL = 100;
constexpr int SPRITE_PIXELS = 48;
constexpr const char* BACKDROP = "backdrops/street";

// Lays the sprites out in rows of twelve around the origin: sprite 0 is at (-308, -570), sprite 13
// at (-252, -510) and the last, 239, at (308, 570).
Vec2 PlaceOf(int sprite) {
    return {sprite % 12 * 56.f - 308, sprite / 12 * 60.f - 570};
}

SDL_Texture* BareTexture(SDL_Renderer* renderer, Sprite sprite, int width, int height, bool opaque) {
    const Bitmap bitmap = sprite.Load()->Rasterise(width, height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    // Both pixel formats take four bytes a pixel, hence a row pitch of width * 4.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SpritesAgainstBareSdl(benchmark::State& state) {
    Player player;
    player.Launch();
    Node& root = Scene::Instance().Root();
    kit::Picture(root, "backdrop", {.size = CANVAS, .art = BACKDROP});
    for (int i = 0; i < TURNING + STILL; ++i)
        kit::Picture(root, "sprite", {PlaceOf(i), {SPRITE_PIXELS, SPRITE_PIXELS}, theme::CASH});

    SDL_Renderer* renderer = player.Screen().Renderer();
    SDL_Texture* backdrop = BareTexture(renderer, BACKDROP, int(CANVAS.x), int(CANVAS.y), true);
    SDL_Texture* coin = BareTexture(renderer, theme::CASH, SPRITE_PIXELS, SPRITE_PIXELS, false);
    float angle = 0.5f;
    const auto ours = [&] {
        angle += 1;
        // Child 0 is the backdrop, so sprite i is child i + 1. The sign is the reverse of the
        // angle given to SDL below, which turns clockwise.
        for (int i = 0; i < TURNING; ++i) root.Child(i + 1).rotation = -(angle + i);
        player.Wait(FRAME);
        player.Screen().Draw(Scene::Instance());
    };
    const auto bare = [&] {
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < TURNING + STILL; ++i) {
            // SDL places a box by its top left corner with y growing downwards, so the offset from
            // the middle has its y negated.
            const Vec2 corner = (CANVAS - Vec2{SPRITE_PIXELS, SPRITE_PIXELS}) / 2 + PlaceOf(i) * Vec2{1, -1};
            const SDL_Rect box{int(corner.x), int(corner.y), SPRITE_PIXELS, SPRITE_PIXELS};
            i < TURNING ? SDL_RenderCopyEx(renderer, coin, nullptr, &box, angle + i, nullptr, SDL_FLIP_NONE)
                        : SDL_RenderCopy(renderer, coin, nullptr, &box);
        }
        // SDL may queue render calls; without the flush the timing could end before the copies
        // were carried out.
        SDL_RenderFlush(renderer);
    };
    CompareWithBare(state, ours, bare);
}
BENCHMARK(SpritesAgainstBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

void FlushAgainstBareSqlite(benchmark::State& state) {
    constexpr int KEYS = 1100, CHANGED = 5;
    const TempFolder folder;
    Store store(folder.Path());
    for (int i = 0; i < KEYS; ++i) store.Set(Indexed("storedValue", i), 0);
    // Written ahead of the timing, so that a timed flush follows changes to five keys and not to
    // all 1100.
    store.Flush();

    BareSqlite bare(KEYS);
    int value = 0;
    const auto ours = [&] {
        ++value;
        // Spreads the changes over the keys: 0, 220, 440, 660 and 880. The rising value makes each
        // Set a real change.
        for (int i = 0; i < CHANGED; ++i) store.Set(Indexed("storedValue", i * KEYS / CHANGED), value);
        store.Flush();
    };
    CompareWithBare(state, ours, [&] { bare.Commit(CHANGED); });
}
BENCHMARK(FlushAgainstBareSqlite)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
