#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// A small popup and its continuation. Each popup holds its own, so that one opened above it cannot run it.
/// As it stands it is a confirmation: the continuation runs on its own yes, and is dropped when it closes otherwise.
class BasePopup : public Component {
public:
    Image* image = nullptr;
    Text* txt = nullptr;

    /// Pushes the popup, or only refreshes it when it is on top.
    void Open(std::string text);
    void Open(Sprite sprite, std::string text);
    /// Closes this popup, and no other.
    void Close();

    void SetOnTouchYes(Action handler) { OnTouchYes = std::move(handler); }
    void EmptyTouchEvent() { OnTouchYes = nullptr; }
    /// Runs the continuation, once; the handler closes the popup when it sees fit.
    void CallOnTouchYes();
    /// Closes the popup and then runs the continuation, so that what the handler opens stays in view.
    void Confirm();

    void OnHide() override { EmptyTouchEvent(); }

private:
    Action OnTouchYes;
};

/// A message. Its continuation carries a reward or a next step, and runs exactly once however it is closed.
class DefaultPopup : public BasePopup {
public:
    void OnHide() override { CallOnTouchYes(); }
};

/// A message that grows with its text, from the height it was built with.
class TextPopup : public DefaultPopup {
public:
    Node* box = nullptr;
    float leastHeight = 0;

    void OpenFitted(std::string text);
};
