/*
 * Supplies the shop row with what is special to a car: prices from fixed tables by index, the
 * bought mark in the town's car record, and the popup, text and picture of a purchase.
 */
#include "town/mall/car_item.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "town/car_showroom/scene_town_car_showroom.h"
#include "ui/popups/popup.h"

ShopItem::Prices CarItem::PricesOf(int index) const {
    return {GOLD_COST[index], MANA_COST[index], UNLOCK_LV[index]};
}

// A reference, because the base class also writes `BOUGHT` through it.
int& CarItem::Stored() const {
    return DataMgr::Instance().town.dataCar.carState[id];
}

void CarItem::OnBought() {
    DataMgr::Instance().town.dataCar.IsParking[id] = false;
}

void CarItem::ShowConfirmation() const {
    Popup::Instance().ShowCarShowroomPopup(id);
}

std::string CarItem::BoughtText() const {
    return "<size=35>" + Name() + "</size>\n" + Tr("PurchaseComplete");
}

Sprite CarItem::BoughtPicture() const {
    return SceneTown_CarShowroom::carIconArr(id);
}
