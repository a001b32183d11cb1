#pragma once

#include <memory>

#include "platform/device/desktop.h"
#include "platform/draw/painter.h"
#include "platform/draw/sprite.h"

class Engine;
struct SDL_Window;
union SDL_Event;

/// A desktop window that presents itself as a phone, and the loop that keeps game time in step with real time.
class GameWindow : public Desktop {
public:
    /// Stays hidden until `Run`. Throws a FatalError when there is no display.
    GameWindow(const std::string& title, Sprite icon);
    ~GameWindow() override;

    /// Until the window is closed, the game quits, or SIGINT or SIGTERM arrives.
    void Run(Engine& engine);

    Platform RunningPlatform() const override { return Platform::Android; }
    int ScreenWidth() const override;
    float Dpi() const override;
    void SetResolution(int width, int height) override;
    void SetFrameRate(int framesPerSecond) override { maxFrameRate = framesPerSecond; }
    void KeepScreenAwake() override;

private:
    void SetIcon(Sprite icon);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandlePointer(const SDL_Event& event);
    Vec2 WindowSize() const;
    Vec2 ToCanvas(Vec2 windowPoint) const;
    bool IsMinimised() const;
    void Draw();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    int maxFrameRate = 60;
    /// For the measuring scripts: each scene's first frame presented is then told on standard error.
    bool marksScenes = false;
    int sceneDrawn = -1;
};
