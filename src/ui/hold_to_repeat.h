#pragma once

#include "platform/widgets/button.h"

/// Sits beside a button. Runs the action on a click, and over and over while the button is held.
class HoldToRepeat : public Component {
public:
    static void Bind(Button& button, const Owner& owner, Action action);

    explicit HoldToRepeat(Action action) : action(std::move(action)) {}

private:
    Routine Repeat();

    Action action;
    Task repeating;
};
