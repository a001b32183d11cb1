/*
 * Drives the steps that building visits share: opening line, dialog pages, payment and the chance
 * of an item. ShowMenu resets the visit and runs SetCartoon, and the next button runs it again
 * through OnClickNext unless a venue overrides that. The steps share curState, randomNum and page;
 * TakePage or ShowPage fills page, and ShowPage hands it to the town's cartoon.
 */
#include "town/venues/venue.h"

#include <algorithm>

#include "collections/cartoons/town_cartoon.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "town/house/scene_town_house.h"
#include "town/venues/speaker.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

void Venue::SetButton() {
    if (btn_goNextPage) btn_goNextPage->onClick.Add(*this, [this] { OnClickNext(); });
}

void Venue::ShowMenu() {
    curState = eTOWN_STATE::enter;
    // Cleared before SetCartoon, which may roll an item at once; an index left from the last visit
    // would make AfterScript report a win.
    randomNum = -1;
    SetCartoon();
}

std::optional<Page> Venue::OpeningPage() const {
    if (greeting.empty())
        return CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, static_cast<int>(menu)).pageList.at(0);
    return SpokenPage(menu, greeting);
}

void Venue::SetActiveFalseContents() {
    for (Node* node : contents) node->Hide();
}

void Venue::RollItem(BeggarItemRange range, int n) {
    // A lost roll leaves randomNum as it was, so the -1 set by ShowMenu still reads as nothing
    // won.
    if (Roll(n)) randomNum = GiveItem(range);
}

void Venue::ShowItemStep(eTOWN_STATE next) {
    btn_goNextPage->GetNode().Show();
    ShowNewItem(randomNum);
    ShowPage("Yeah!");
    curState = next;
}

void Venue::TakePage(int index) {
    page = CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, static_cast<int>(menu)).pageList.at(index);
}

void Venue::ShowPage(std::string_view dialog) {
    page = SpokenPage(menu, dialog);
    ShowPage();
}

void Venue::ShowPage() const {
    CartoonMgr::Instance().townCartoon->SetCartoonToTown(page);
}

bool Venue::Pay(double price) const {
    auto& data = DataMgr::Instance();
    // The player must hold more than the price: with 500 in cash, a price of 500 is refused and
    // one of 499 goes through.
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

int GiveItem(BeggarItemRange range) {
    // For first 10 and count 3 the index is 10, 11 or 12.
    const int index = range.first + Random::Range(0, range.count);
    SceneTown_House::Instance().beggarItemArr[index]->AddCount(1);
    return index;
}

void ShowNewItem(int index) {
    Celebrate();
    const std::string& name = SceneTown_House::Instance().beggarItemArr[index]->beggarItemName;
    Popup::Instance().ShowDefaultPopup(BeggarItem::Picture(index),
                                       "<color=orange><size=50>" + name + "</size></color>\n" + Tr("GetNewItem"));
}

std::string PriceLabel(std::string_view term, double price, std::string_view costTerm) {
    return Tr(term) + "\n" + Tr(costTerm) + "<color=red>" + ConvertUnit::SetUnitForCash(price) + "</color>";
}
