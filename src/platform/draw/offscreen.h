#pragma once

#include <string>

#include "platform/draw/painter.h"

/// The software renderer drawing into memory, for running without a display.
class Offscreen {
public:
    explicit Offscreen(Vec2 pixels = CANVAS, size_t budgetBytes = Painter::DEFAULT_BUDGET_BYTES);

    Painter& GetPainter() { return painter; }
    SDL_Renderer* Renderer() { return renderer.get(); }

    void Draw(Scene& scene);
    /// What was drawn last, as 0xRRGGBB, from the top left.
    uint32_t Pixel(int x, int y) const;
    /// The top `rows` of it, or all.
    bool SavePng(const std::string& path, int rows = 0) const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    Painter painter;
};
