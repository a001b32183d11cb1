#include "town/venues/venue.h"

#include <algorithm>

#include "collections/cartoons/town_cartoon.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

void Venue::SetButton() {
    if (btn_goNextPage) btn_goNextPage->onClick.Add(*this, [this] { OnClickNext(); });
}

void Venue::ShowMenu() {
    curState = eTOWN_STATE::enter;
    randomNum = -1;
    SetCartoon();
}

void Venue::SetActiveFalseContents() {
    for (Node* node : contents) node->Hide();
}

void Venue::RollItem(ItemRange range, int n) {
    if (Roll(n)) randomNum = GiveItem(range);
}

void Venue::ShowItemStep() {
    btn_goNextPage->GetNode().Show();
    ShowNewItem(randomNum);
    ShowPage("Yeah!");
    curState = eTOWN_STATE::done;
}

void Venue::TakePage(int index) {
    page = CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, static_cast<int>(menu)).pageList.at(index);
}

void Venue::ShowPage(std::string_view dialog) {
    page.dialog = dialog;
    ShowPage();
}

void Venue::ShowPage() const {
    CartoonMgr::Instance().townCartoon->SetCartoonToTown(page);
}

bool Venue::Pay(double price) const {
    auto& data = DataMgr::Instance();
    if (data.cash <= price) {
        Popup::Instance().ShowDefaultPopup(Icon(), Tr("LackOfMoney"));
        return false;
    }
    data.SubtractCash(price);
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::cash);
    return true;
}

Sprite Venue::Icon() const {
    return Sprite("town/buildings/" + std::string(NameOf(menu)));
}

bool Roll(int n) {
    return Random::Range(0, n) == 0;
}

int GiveItem(ItemRange range) {
    const int index = range.first + Random::Range(0, range.count);
    DataHouse& house = DataMgr::Instance().town.dataHouse;
    int& count = house.beggarItemCount[index];
    if (count < DataHouse::MAX_ITEM_COUNT) {
        ++count;
        // The n-th copy of an item is worth n points.
        house.extraPoint += count;
    }
    return index;
}

void ShowNewItem(int index) {
    Celebrate();
    Popup::Instance().ShowDefaultPopup(
        Sprite(Indexed("town/items#", index)),
        "<color=orange><size=50>" + Tr("BeggarItem", index) + "</size></color>\n" + Tr("GetNewItem"));
}

std::string PriceLabel(std::string_view term, double price, std::string_view costTerm) {
    return Tr(term) + "\n" + Tr(costTerm) + "<color=red>" + ConvertUnit::SetUnitForCash(price) + "</color>";
}
