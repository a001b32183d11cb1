/*
 * Opens a 9:16 window with SDL, passes its events to the game's input, and runs frames of fixed
 * length against the real clock. `Run` is the hub: each pass handles the waiting events, works out
 * how many frames are due, runs them with at most the last one drawn, and sleeps. Pointer events
 * go through `ToCanvas`, which turns window coordinates into the canvas's own. The painter needs
 * the renderer and the renderer needs the window, which fixes the order of setting up and tearing
 * down.
 */
#include "platform/engine/game_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/engine/engine.h"

namespace {

using RealClock = std::chrono::steady_clock;

// Cannot clash with a touch, as finger ids are masked to be zero or more.
constexpr int MOUSE_FINGER = -1;
constexpr int ICON_PIXELS = 128;
constexpr float DESKTOP_SHARE = 0.9f;
constexpr float USUAL_DPI = 96;
constexpr auto MINIMISED_NAP = 200ms;
/// After a long stall, events are still looked at this often while the game catches up.
constexpr int MAX_FRAMES_AT_ONCE = 600;

// The largest whole multiple of 9 by 16 that fits the desktop's width and nine tenths of its
// height. With 1920 by 1080 usable, the height allows 1080 * 0.9 / 16 = 60.75, so 60, and the
// window is 540 by 960.
Vec2 FittedSize() {
    SDL_Rect desktop{0, 0, int(CANVAS.x), int(CANVAS.y)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float ninths = std::floor(std::min(desktop.w / 9.f, desktop.h * DESKTOP_SHARE / 16));
    return Vec2{9, 16} * ninths;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_d: return Key::D;
        default: return std::nullopt;
    }
}

}  // namespace

GameWindow::GameWindow(const std::string& title, Sprite icon) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer's picture goes to the window as it is. Through a texture it would load a whole OpenGL
    // driver to copy one picture a frame, which costs more time at the start and more memory than the game's own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        const Vec2 size = FittedSize();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                  int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    }
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without a usable graphics driver the processor draws. No vsync is asked for here; the sleep
    // in `Run` paces the frames.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw FatalError(std::string("cannot open a window: ") + SDL_GetError());

    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_StopTextInput();
    SetIcon(icon);
    painter = std::make_unique<Painter>(renderer);
    marksScenes = std::getenv("PELLWICK_MARK_SCENES") != nullptr;
}

GameWindow::~GameWindow() {
    // The painter draws through the renderer, so it goes while the renderer still exists.
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void GameWindow::SetIcon(Sprite icon) {
    const Svg* svg = icon.Load();
    if (!svg) return;
    Bitmap bitmap = svg->Rasterise(ICON_PIXELS, ICON_PIXELS);
    // The surface only borrows the bitmap's pixels, so the bitmap must outlive it. SDL copies the
    // icon when it is set, and both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void GameWindow::Run(Engine& engine) {
    SDL_ShowWindow(window);
    const auto start = RealClock::now();
    Ticks played{};
    while (!quitting) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);

        // `played` is the game time already run. If real time is 3.5 frames ahead of it, 3 + 1 = 4
        // frames are due, which puts the game half a frame ahead. Time beyond the cap is not lost:
        // `played` stays behind, the sleep below returns at once, and the next pass goes on
        // catching up.
        const int64_t due = std::min<int64_t>((RealClock::now() - start - played) / FRAME + 1, MAX_FRAMES_AT_ONCE);
        for (int64_t left = due; left > 0 && !quitting; --left, played += FRAME) {
            // Frames before the last would be overdrawn at once, so they run without drawing. A
            // minimised window draws none, but its game time still passes.
            engine.Frame(left == 1 && !IsMinimised() ? Action([this] { Draw(); }) : Action());
        }
        // The sleep ends when real time reaches `played`, plus this rest if frames are to be drawn
        // less often than they are run. At half the game's own rate the rest is one `FRAME`, so
        // each pass runs two frames and draws one. A higher rate gives a negative rest, which
        // counts as zero.
        const Ticks rest = IsMinimised() ? Ticks(MINIMISED_NAP) : Seconds(1.0 / maxFrameRate) - FRAME;
        std::this_thread::sleep_until(start + played + std::max(rest, Ticks::zero()));
    }
    engine.Close();
}

void GameWindow::Draw() {
    painter->Compose(Scene::Instance());
    painter->Submit();
    SDL_RenderPresent(renderer);
    // Checked after presenting, so that the line is printed only once the scene's picture has been
    // handed to the window.
    if (marksScenes && Scene::Instance().Index() != sceneDrawn) {
        sceneDrawn = Scene::Instance().Index();
        std::fprintf(stderr, "scene %d drawn\n", sceneDrawn);
    }
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        // SDL also turns SIGINT and SIGTERM into this one.
        case SDL_QUIT: return Quit();
        case SDL_APP_WILLENTERBACKGROUND: return engine.onSuspend();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // This can happen many times in one run, and `Close` raises the event once more,
                // so listeners must bear being called repeatedly.
                engine.onSuspend();
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, so `SetKey` may be told the same
            // state again.
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::Instance().SetKey(*key, event.type == SDL_KEYDOWN);
            return;
        default: return HandlePointer(event);
    }
}

void GameWindow::HandlePointer(const SDL_Event& event) {
    Input& input = Input::Instance();
    const auto mouse = [this](int x, int y) { return ToCanvas({float(x), float(y)}); };
    // SDL gives touches as shares of the window, from 0 to 1, but the mouse in window coordinates.
    // Scaling by the window's size brings both to the same units.
    const auto finger = [&] { return ToCanvas(Vec2{event.tfinger.x, event.tfinger.y} * WindowSize()); };
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & INT32_MAX); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(MOUSE_FINGER, mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Release(MOUSE_FINGER, mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return input.Move(MOUSE_FINGER, mouse(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.TurnWheel(mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN: return input.Press(fingerId(), finger());
        case SDL_FINGERMOTION: return input.Move(fingerId(), finger());
        case SDL_FINGERUP: return input.Release(fingerId(), finger());
    }
}

Vec2 GameWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {float(width), float(height)};
}

// The canvas has its origin in the centre and y up, while the window has y down, hence the minus.
// The viewport's top left corner is (-0.5, -0.5) of its size from the centre and becomes
// (-CANVAS.x / 2, CANVAS.y / 2). Points beside the viewport land outside the canvas and are not
// clamped.
Vec2 GameWindow::ToCanvas(Vec2 windowPoint) const {
    const Rect viewport = Painter::Viewport(WindowSize());
    return (windowPoint - viewport.Centre()) / viewport.Size() * Vec2{CANVAS.x, -CANVAS.y};
}

// A window not shown yet counts as well.
bool GameWindow::IsMinimised() const {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int GameWindow::ScreenWidth() const {
    return static_cast<int>(Painter::Viewport(WindowSize()).Size().x);
}

// The horizontal density; the usual one stands in when SDL fails or reports zero.
float GameWindow::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr) == 0 && dpi > 0 ? dpi
                                                                                                        : USUAL_DPI;
}

void GameWindow::SetResolution(int width, int height) {
    // A window that is maximised or fullscreen keeps its size, whatever the game asks for.
    const bool fillsDesktop = SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
    if (!fillsDesktop && WindowSize() != Vec2{float(width), float(height)}) SDL_SetWindowSize(window, width, height);
}

void GameWindow::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}
