#pragma once

#include <bitset>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/singleton.h"

enum class Key { Back, Up, Down, Left, Right, D };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    /// On the canvas.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    /// It began on a node that takes presses.
    bool overInterface = false;
};

/// The fingers and keys of the current frame. The mouse is one more finger.
/// No press is lost: one that begins and ends between two frames is spread over both.
class Input : public Singleton<Input> {
public:
    /// Oldest first.
    const std::vector<Touch>& Touches() const { return touches; }
    bool WentDown(Key key) const { return wentDown[static_cast<int>(key)]; }
    bool IsHeld(Key key) const { return held[static_cast<int>(key)] || WentDown(key); }

    // What the device reports; it shows from the next frame.
    void Press(int id, Vec2 position) { reports.push_back({id, position, TouchPhase::Began}); }
    void Move(int id, Vec2 position) { reports.push_back({id, position, TouchPhase::Moved}); }
    void Release(int id, Vec2 position) { reports.push_back({id, position, TouchPhase::Ended}); }
    void SetKey(Key key, bool down);
    /// Positive notches turn away from the player.
    void TurnWheel(Vec2 position, float notches);

    void BeginFrame();

private:
    friend class PointerRouter;

    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> reports;
    std::vector<Touch> touches;
    std::bitset<8> held, wentDown, pressedSinceFrame;
    Vec2 wheelPosition;
    float wheelNotches = 0;
};
