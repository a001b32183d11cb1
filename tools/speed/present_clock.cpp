// Loaded before the game, it prints to standard error when each frame is presented, in milliseconds since LAUNCH_NS:
// the wall clock, in nanoseconds, at which the measuring script started the process.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long since = std::chrono::nanoseconds(now).count() - std::atoll(std::getenv("LAUNCH_NS"));
    std::fprintf(stderr, "present %.1f\n", static_cast<double>(since) / 1e6);
}
