/*
 * Supplies the shop row with an outfit's prices, record, popup and bought cover, and draws the one
 * state that the base row leaves alone, the lock.
 */
#include "town/mall/cloth_item.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "town/mall/scene_town_mall.h"
#include "ui/popups/popup.h"

ShopItem::Prices ClothItem::PricesOf(int index) const {
    return {goldCosts[index], manaCosts[index], unLockLevels[index]};
}

int& ClothItem::Stored() const {
    return DataMgr::Instance().town.dataMall.clothState[id];
}

void ClothItem::ShowConfirmation() const {
    Popup::Instance().ShowCostumePopup(id);
}

void ClothItem::OnBought() {
    // Appended, so `Arr` lists the outfits in the order they were bought.
    DataMgr::Instance().town.dataMall.Arr.push_back(id);
}

std::string ClothItem::BoughtText() const {
    return "<size=35>" + Name() + " " + Tr("PurchaseComplete") + "</size>";
}

Sprite ClothItem::BoughtPicture() const {
    return SceneTown_Mall::spriteIconArr(id + 1);
}

void ClothItem::StateCheck(int stateNum) {
    // Needs the costs and level that `Init` copied. Outfit 6, for example, hides its name behind
    // question marks and tells level 500 and its price, 1e17 in cash or 300 mana. The cover's
    // colour is not set here.
    if (stateNum != LOCKED) return ShopItem::StateCheck(stateNum);
    image_lock->GetNode().Show();
    txt_lock->Set("<size=28>???\n" + Tr("ClothUnlockCondition") + std::to_string(unlockLevel) + "\n" +
                  Tr("PurchasePrice:") + ConvertUnit::SetUnitForCash(goldCost) +
                  Replace(Tr("OrMana{}"), "{}", std::to_string(manaCost)) + "</size>");
    image_lockIcon->sprite = SceneTown_Mall::spriteIconArr(SceneTown_Mall::LOCKED_PICTURE);
}
