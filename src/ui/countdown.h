#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

// Less than no time left reads as none.
/// "09:59". The minutes may exceed 59.
std::string MinutesText(int seconds);
/// "01:00:00".
std::string HoursText(int seconds);

/// Lies on a button and blocks it while a wait runs.
struct CountdownCover {
    Button* _myBtn = nullptr;
    Node* _coverObj = nullptr;
    Text* _secondText = nullptr;

    /// As minutes and seconds; frees the button at 0 or less.
    void TextUpdate(int second) const;

private:
    void Draw(bool waiting, std::string text) const;
};

CountdownCover BuildCountdownCover(Button& button, float fontSize = 32);
