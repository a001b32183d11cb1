/*
 * Repeats a button's action while it is held, using a task that a press starts and a release
 * stops.
 */
#include "ui/hold_to_repeat.h"

void HoldToRepeat::Bind(Button& button, const Owner& owner, Action action) {
    auto& hold = button.GetNode().Add<HoldToRepeat>(owner.Guard(std::move(action)));
    button.onClick.Add(hold, hold.action);
    button.onPress.Add(hold, [&hold] { hold.repeating = hold.Start(hold.Repeat()); });
    button.onRelease.Add(hold, [&hold] { hold.repeating.Stop(); });
}

Routine HoldToRepeat::Repeat() {
    // A shorter press gives only the click's own run.
    co_await Wait(300ms);
    while (true) {
        action();
        co_await Wait(100ms);
    }
}
