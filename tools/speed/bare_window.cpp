// The floor that the game's window is measured against: a bare SDL window of the same size, opened as the game opens
// its own, presenting black frames.   bare_window [SECONDS]: presents one frame and ends when SECONDS is left out,
// else presents 60 frames a second for that long, or until it is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) * 60 : 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const auto fail = [] {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail();
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return fail();
    bool open = true;
    for (int frame = 0; frame < frames && open; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frames > 1) SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
