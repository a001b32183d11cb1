#pragma once

#include "platform/animation/animator.h"
#include "ui/mana_price.h"
#include "ui/popups/base_popup.h"

/// A window that shows a dance in motion and may offer it for either currency, with the check that follows.
class DanceWindow : public Component {
public:
    /// Hands over what was bought; `gold` is the currency about to be paid.
    using Grant = std::function<void(bool gold)>;

    DanceWindow(ManaPrice mana, ManaPrice goldMana) : mana(mana), goldMana(goldMana) {}

    const ManaPrice mana;
    const ManaPrice goldMana;
    Text* txt_name = nullptr;
    Node* txt_preview = nullptr;
    Button* btn_buyWithMana = nullptr;
    Button* btn_buyWithGoldMana = nullptr;
    BasePopup* check = nullptr;

    /// Without `onBought` it is only a preview.
    void Open(std::string name, Grant onBought = nullptr);

    void OnCreate() override;

private:
    void Ask(ManaPrice price);
    void Buy(ManaPrice price);

    Grant grant;
};

/// The one dancer of the skins' window.
class Alba_dance_preview : public Component {
public:
    Animator* m_Animator = nullptr;

    void ChangePreview(int index, int num);
};

/// The note under a dance that is only being shown, with its running dots.
class PreviewText : public Component {
public:
    Text* m_Text = nullptr;

    void LateUpdate() override;

private:
    Ticks countTime{};
};
