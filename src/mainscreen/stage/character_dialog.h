#pragma once

#include "platform/base/singleton.h"
#include "platform/widgets/text.h"

/// A bubble whose tail is at its node's position. It takes the size of its line and stays on the stage.
class SpeechBubble : public Component {
public:
    Node* body = nullptr;
    Text* txt_dialog = nullptr;

    /// Shows the line for four seconds.
    void Say(std::string line, Vec2 point);
    Rect Area() const;

private:
    Task closing;
};

/// The speech bubbles that all characters share. None shows in move mode, or while all are in use.
/// A new one takes the place of any that it would overlap.
class CharacterDialog : public Component, public Singleton<CharacterDialog> {
public:
    std::vector<SpeechBubble*> dialogArr;

    void ShowBeggarDialog(Vec2 feet) { Show("BegMsg_", feet + Vec2{0, 255}); }
    void ShowKidDialog(Vec2 feet) { Show("KidBegMsg_", feet + Vec2{0, 140}); }
    void ShowAlbaDialog(int albaIndex, Vec2 head) {
        Show("BegMsg" + std::to_string(albaIndex) + "_", head + Vec2{0, 40});
    }

private:
    void Show(const std::string& termStem, Vec2 point);
};
