#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

/// Turns each frame's raw input into the game's few input events. Buttons do not pass through here.
class InputMgr : public Component, public Singleton<InputMgr> {
public:
    static constexpr int fingerMax = 6;
    /// A tap on the screen counts only above this height, and a touch in a mini-game only below the next.
    static constexpr float TOUCH_MIN_Y = -130;
    static constexpr float TOUCH_MAX_Y = 300;

    static inline Event<Vec2> OnTouchScreen;
    static inline Event<> OnAutoTouchItem;
    /// In every frame of a touch.
    static inline Event<Vec2> OnMiniGameTouch;
    static inline Event<Vec2> OnMiniGameTouchBegan;

    /// Touches go to the mini-game events, and autosave rests.
    bool isMiniGame = false;
    /// The back key is ignored.
    bool bSaving = false;

    void Execute();

private:
    /// False when the touch landed on the interface, which ends the frame's input.
    bool HandleTouch(const Touch& touch, const Touch& primary) const;
    void AutoTouch();
    static void OnPressBackButton();

    Ticks autoTouchCheckTime{};
};
