/*
 * Sells one food a visit. SetCartoon decides on entry whether an item will come, and BuyFood takes
 * the money, hands over the item if one was drawn, and calls SetCartoon again for the item's page
 * or the food's line.
 */
#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "town/venues/street_venues.h"
#include "ui/kit/kit.h"

namespace {

/// By food: the noodles and the fish cake bar are named by each other's numbers.
constexpr std::array<const char*, 3> FOOD_NAMES{"ConvenienceFood0", "ConvenienceFood2", "ConvenienceFood1"};

}  // namespace

void SceneTown_SuperMarket::Init() {
    for (int i = 0; i < 3; ++i) kit::LabelOf(*btn_buyFoodArr[i]).Set(PriceLabel(FOOD_NAMES[i], costFoodArr[i]));
}

void SceneTown_SuperMarket::SetButton() {
    Venue::SetButton();
    for (int i = 0; i < 3; ++i) btn_buyFoodArr[i]->onClick.Add(*this, [this, i] { BuyFood(i); });
}

void SceneTown_SuperMarket::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            for (Button* button : btn_buyFoodArr) button->GetNode().Show();
            itemDrawn = Roll(ITEM_ODDS);
            curState = doing;
            return ShowPage(greeting);
        // The item comes with the food, whose own line follows it.
        case getItem: return ShowItemStep(doing);
        case doing:
            btn_goNextPage->GetNode().Show();
            curState = done;
            return ShowPage(Indexed("ConvenienceDialog", itemIndex));
        default: return ShowPage("NothingToDo");
    }
}

void SceneTown_SuperMarket::BuyFood(int index) {
    // When the payment fails nothing has changed yet: the state is still doing and the foods stay
    // on offer.
    if (!Pay(costFoodArr[index])) return;
    itemIndex = index;
    if (itemDrawn) {
        randomNum = GiveItem(BeggarItemData::SUPERMARKET);
        curState = eTOWN_STATE::getItem;
    }
    // One save covers both the payment and the item, so neither is stored without the other.
    DataMgr::Instance().Save();
    SetCartoon();
}
