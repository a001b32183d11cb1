/*
 * Shows one item of the house's list, reading its count from the house record each time, so the
 * tile keeps no copy that could go stale. Init must come first, as the index it stores selects the
 * count; AddCount changes the record and then refreshes the tint and the texts.
 */
#include "town/house/beggar_item.h"

#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"

namespace {

DataHouse& House() {
    return DataMgr::Instance().town.dataHouse;
}

}  // namespace

Sprite BeggarItem::Picture(int index) {
    return Indexed("town/items#", index);
}

int BeggarItem::Count() const {
    return House().beggarItemCount[index];
}

void BeggarItem::Init(int itemIndex) {
    index = itemIndex;
    beggarItemName = Tr("BeggarItem", index);
    image_icon->sprite = Picture(index);
    Tint();
    SetText();
}

void BeggarItem::SetText() {
    txt_name->Set(beggarItemName);
    txt_count->Set(std::to_string(Count()));
    txt_point->Set(Indexed("+", DataHouse::GetBuffPoint(Count())) + "P");
}

void BeggarItem::AddCount(int addValue) {
    DataHouse& house = House();
    int& count = house.beggarItemCount[index];
    if (count >= DataHouse::MAX_ITEM_COUNT) return;
    count += addValue;
    // Added after the count has grown: going from 2 copies to 3 gives 3 points.
    house.extraPoint += count;
    Tint();
    SetText();
}

void BeggarItem::Tint() {
    image_icon->color = Count() != 0 ? ITEM_COLOR : NO_COUNT_ITEM_COLOR;
}
