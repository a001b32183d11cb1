/*
 * Gathers what the device reports between frames and shows it one frame at a time: BeginFrame
 * publishes the key presses noted by SetKey and applies the queued touch reports in order.
 */
#include "platform/input/input.h"

#include <utility>

void Input::SetKey(Key key, bool down) {
    const int bit = static_cast<int>(key);
    if (down && !held[bit]) pressedSinceFrame[bit] = true;
    held[bit] = down;
}

void Input::TurnWheel(Vec2 position, float notches) {
    wheelPosition = position;
    wheelNotches += notches;
}

void Input::BeginFrame() {
    wentDown = std::exchange(pressedSinceFrame, {});
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;

    // The first report that must wait holds back all later ones, also those of other fingers, so
    // their order is kept.
    auto next = reports.begin();
    while (next != reports.end() && Apply(*next)) ++next;
    reports.erase(reports.begin(), next);
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    // A tap within one frame thus shows Began now and Ended in the next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    touch->position = report.position;
    touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}
