#include "ui/countdown.h"

#include "platform/base/strings.h"

std::string MinutesText(int seconds) {
    seconds = std::max(seconds, 0);
    return D2(seconds / 60) + ":" + D2(seconds % 60);
}

std::string HoursText(int seconds) {
    seconds = std::max(seconds, 0);
    return D2(seconds / 3600) + ":" + MinutesText(seconds % 3600);
}

void CountdownCover::TextUpdate(int second) const {
    Draw(second > 0, MinutesText(second));
}

void CountdownCover::Draw(bool waiting, std::string text) const {
    // A button that this cover did not block may be disabled for reasons of its own.
    if (!waiting && !_coverObj->IsShownItself()) return;
    _secondText->Set(std::move(text));
    _coverObj->SetShown(waiting);
    _myBtn->SetInteractable(!waiting);
    // The cover is the dimming; the button's own would dull the digits too.
    _myBtn->GetNode().tint = {};
}
