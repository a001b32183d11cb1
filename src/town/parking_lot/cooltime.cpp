/*
 * Turns a stored stamp into a running wait: `GameOn` works out what is left of it and starts a
 * routine that redraws the time every second, then clears the wait and calls `onReady`.
 */
#include "town/parking_lot/cooltime.h"

#include <algorithm>
#include <chrono>

#include "platform/clock/clock.h"
#include "platform/widgets/text.h"
#include "ui/countdown.h"

using namespace std::chrono_literals;

std::string CooltimeStamp() {
    return GeneralDateText(Clock::LocalNow());
}

void Cooltime::GameOn() {
    // Stops an earlier countdown, so that two do not run down the same `CheckTime`, and leaves the
    // game open for the early returns below.
    Clear();
    const std::optional<DateTime> start = ParseDate(stamp());
    if (!start) return;
    // A stamp later than now, from a clock that ran ahead, counts as made now.
    const float elapsed = std::max(std::chrono::duration<float>(Clock::LocalNow() - *start).count(), 0.f);
    // A stamp 50 seconds old leaves 130 to wait; from 180 on nothing is left, and `onReady` is not
    // called.
    if (elapsed >= COOL_SECONDS) return;
    CheckTime = COOL_SECONDS - elapsed;
    ShowWaiting(true);
    countdown = Start(Countdown());
}

void Cooltime::Clear() {
    countdown.Stop();
    ShowWaiting(false);
}

void Cooltime::ShowWaiting(bool waiting) {
    cooltimeSet = !waiting;
    for (Node* mark : {&txt_timer->GetNode(), m_lock, m_clock}) mark->SetShown(waiting);
}

void Cooltime::Draw() const {
    const std::string text = MinutesText(static_cast<int>(CheckTime));
    txt_timer->Set(text);
    txt_timer_popup->Set(text);
}

Routine Cooltime::Countdown() {
    while (true) {
        Draw();
        if (CheckTime <= 0) {
            // Cleared before the call, so the handler finds `cooltimeSet` true.
            Clear();
            if (onReady) onReady();
            co_return;
        }
        CheckTime -= 1;
        co_await Wait(1s);
    }
}
