/*
 * Shows a doll in a capsule popup; the ball shakes for half of LENGTH, then the two halves slide
 * apart.
 */
#include "mainscreen/doll/capsule.h"

#include "platform/base/random.h"
#include "ui/popups/popup_mgr.h"

void Capsule::ShowDollAnimPopup(Sprite doll) {
    prize->sprite = doll;
    PopupMgr::Instance().AddPopup(GetNode());
}

void Capsule::CloseDollAnimPopup() {
    PopupMgr::Instance().Close(GetNode());
}

Routine Capsule::ShakeAndOpen() {
    constexpr Ticks HALF = LENGTH / 2;
    // An earlier run leaves the halves apart, and the moves below add to their position.
    top->position = bottom->position = {};
    for (Ticks elapsed = FRAME; elapsed <= HALF; elapsed += FRAME) {
        // Falls towards 0, so the up-and-down shake dies away while the sideways one keeps its
        // full width.
        const auto unrest = static_cast<float>(ToSeconds(HALF - elapsed));
        ball->position = {Random::Range(-7.f, 7.f), unrest * Random::Range(-3.f, 3.f)};
        co_await NextFrame();
    }
    ball->position = {};
    for (Ticks elapsed = FRAME; elapsed <= HALF; elapsed += FRAME) {
        top->position.y += 2;
        bottom->position.y -= 2;
        co_await NextFrame();
    }
}
