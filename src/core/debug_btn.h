#pragma once

#include "platform/widgets/button.h"

/// The developers' cheats. In the scene only with --dev.
class DebugBtn : public Component {
public:
    static constexpr int CHEAT_COUNT = 7;

    std::array<Button*, CHEAT_COUNT> buttonArr{};
    Node* popup = nullptr;

    void OnCreate() override;
    void OnOpenBtn() { popup->SetShown(!popup->IsShownItself()); }
};

void BuildDebugPanel(Node& parent);
