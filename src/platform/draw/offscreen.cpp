/*
 * Draws scenes into a surface in memory through SDL's software renderer, then reads or saves its
 * pixels.
 */
#include "platform/draw/offscreen.h"

#include <SDL_image.h>

// The order of the members makes the surface outlive the renderer, and the renderer the painter.
Offscreen::Offscreen(Vec2 pixels, size_t budgetBytes)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, int(pixels.x), int(pixels.y), 32, SDL_PIXELFORMAT_RGB888),
              SDL_FreeSurface),
      renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
      painter(renderer.get(), budgetBytes) {}

void Offscreen::Draw(Scene& scene) {
    painter.Compose(scene);
    painter.Submit();
    // SDL may still hold queued commands, and the pixels are read directly afterwards.
    SDL_RenderFlush(renderer.get());
}

uint32_t Offscreen::Pixel(int x, int y) const {
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
}

bool Offscreen::SavePng(const std::string& path, int rows) const {
    // Shares the pixels without copying them, so `rows` must not exceed the surface's height.
    const decltype(surface) top(
        SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, rows > 0 ? rows : surface->h, 32,
                                           surface->pitch, surface->format->format),
        SDL_FreeSurface);
    return IMG_SavePNG(top.get(), path.c_str()) == 0;
}
