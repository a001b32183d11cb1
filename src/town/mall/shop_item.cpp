/*
 * Runs a shop row from its first price to a finished purchase. A price button goes through `Ask`,
 * which refuses or opens the confirmation; the yes leads to `BuyGold` or `BuyMana`, which grant
 * the item and then take the payment. Subclasses supply the record, prices, texts and pictures.
 */
#include "town/mall/shop_item.h"

#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "ui/kit/theme.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"

void ShopItem::Init(int index) {
    // Set first, because `Stored` and `Name` look the item up by `id`.
    id = index;
    state = Stored();
    txt_name->Set(Name());
    const Prices prices = PricesOf(id);
    goldCost = prices.gold;
    manaCost = prices.mana;
    unlockLevel = prices.unlockLevel;
    SetText();
}

std::string ShopItem::Name() const {
    return Tr(NameTerm(), id);
}

void ShopItem::SetText() {
    txt_btnGold->Set(ConvertUnit::SetUnitForCash(goldCost));
    txt_btnMana->Set(std::to_string(manaCost) + Tr("Cnt"));
}

void ShopItem::SetButton() {
    // Held by reference, so a press compares the balance of that moment, not the one at binding.
    const auto& data = DataMgr::Instance();
    btn_buyGold->onClick.Add(
        *this, [this, &data] { Ask(data.cash >= goldCost, theme::CASH, "LackOfMoney", &ShopItem::BuyGold); });
    btn_buyMana->onClick.Add(
        *this, [this, &data] { Ask(data.mana >= manaCost, theme::MANA, "MsgLackOfMana", &ShopItem::BuyMana); });
}

// One path for both currencies: the caller passes the result of its own balance test and the
// method to run on a yes.
void ShopItem::Ask(bool affordable, Sprite refusalIcon, std::string_view refusal, void (ShopItem::*buy)()) {
    if (!affordable) return Popup::Instance().ShowDefaultPopup(refusalIcon, Tr(refusal));
    ShowConfirmation();
    Popup::AddOnTouchEvent(*this, [this, buy] { (this->*buy)(); });
}

// The balance may have changed while the question was open.
void ShopItem::BuyGold() {
    auto& data = DataMgr::Instance();
    if (data.cash < goldCost) return Popup::Instance().ShowDefaultPopup(theme::CASH, Tr("LackOfMoney"));
    Grant();
    data.SubtractCash(goldCost);
    data.Save();
}

void ShopItem::BuyMana() {
    auto& data = DataMgr::Instance();
    if (data.mana < manaCost) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    Grant();
    // Saves the whole state, with what was bought.
    data.SubtractMana(manaCost);
}

void ShopItem::Grant() {
    OnBought();
    // Record and row change together, so the cover drawn next agrees with what the payment saves.
    Stored() = state = BOUGHT;
    StateCheck(BOUGHT);
    Celebrate();
}

void ShopItem::StateCheck(int stateNum) {
    switch (stateNum) {
        case FOR_SALE: image_lock->GetNode().Hide(); break;
        case BOUGHT:
            image_lock->GetNode().Show();
            txt_lock->Set(BoughtText());
            image_lockIcon->sprite = BoughtPicture();
            // The layout gives the cover the opaque colour of a lock, so a bought row has to set
            // its own.
            image_lock->color = Config::COLOR_DONATE_BLUE;
            break;
        // `LOCKED` ends here for a row that does not draw it; `ClothItem` handles it without
        // coming this far.
        default: break;
    }
}
