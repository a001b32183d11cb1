/*
 * Takes a purchase from the offer through a yes/no check to payment: Open keeps the callback, Ask
 * swaps the window for the check, and Buy runs once the player agrees.
 */
#include "mainscreen/dance/dance_window.h"

#include "mainscreen/stage/cast.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/popups/popup_mgr.h"

void DanceWindow::OnCreate() {
    btn_buyWithMana->onClick.Add(*this, [this] { Ask(mana); });
    btn_buyWithGoldMana->onClick.Add(*this, [this] { Ask(goldMana); });
}

void DanceWindow::Open(std::string name, Grant onBought) {
    // Replaced at each opening, so a mere preview clears the callback of an earlier offer.
    grant = std::move(onBought);
    txt_name->Set(std::move(name));
    txt_preview->SetShown(!grant);
    btn_buyWithMana->GetNode().SetShown(!!grant);
    btn_buyWithGoldMana->GetNode().SetShown(!!grant);
    PopupMgr::Instance().AddPopup(GetNode());
}

void DanceWindow::Ask(ManaPrice price) {
    PopupMgr::Instance().Close(GetNode());
    // The terms name a skin's price; the group dance's goes in its place.
    const std::string amount = std::to_string(price.amount);
    check->Open(price.Icon(), price.gold ? Replace(Tr("PurchaseWithGMana5?"), "5", amount)
                                         : Replace(Tr("PurchaseWithMana50?"), "50", amount));
    check->SetOnTouchYes([this, price] { Buy(price); });
}

void DanceWindow::Buy(ManaPrice price) {
    // With too small a balance nothing is granted or paid.
    if (!price.CheckBalance()) return;
    grant(price.gold);
    price.Pay();
}

void Alba_dance_preview::ChangePreview(int index, int num) {
    m_Animator->SetInt("Dance", num);
    m_Animator->SetMachine(DancerMachine(index));
}

void PreviewText::LateUpdate() {
    // Over the 2-second cycle one dot shows for 600 ms, two for 600 and three for the last 800.
    m_Text->Set(Tr("Previewing") + (countTime < 600ms ? " ." : countTime < 1200ms ? " . ." : " . . ."));
    countTime = (countTime + FRAME) % 2s;
}
