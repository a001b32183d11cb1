#pragma once

#include "platform/widgets/text.h"

/// Tells the player when a damaged save was replaced, and for as long as saving fails, which it keeps trying again.
/// It is a banner and not a popup, so that it can appear at any moment without disturbing the stack.
class SaveNotice : public Component {
public:
    Node* banner = nullptr;
    Text* txt_notice = nullptr;

    void OnCreate() override;
    void Update() override;

private:
    void Tell(std::string text);

    bool failing = false;
};

void BuildSaveNotice(Node& parent);
