/*
 * Sells a drink, stamps the card and swaps a full card for an item. A visit runs from the greeting
 * through the drink's two pages to the card, with state and dialogIndex telling SetCartoon where
 * it stands. The stamps live in the town's saved data and carry over between visits.
 */
#include "town/venues/cafe.h"

#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/kit/kit.h"

namespace {

// Returns a reference into the saved data, so a change through it is kept once Save is called.
int& Stamps() {
    return DataMgr::Instance().town.cafeRepeatNum;
}

}  // namespace

void SceneTown_Cafe::Init() {
    for (int i = 0; i < 3; ++i) kit::LabelOf(*btn_Arr[i]).Set(PriceLabel(Indexed("CafeDrink", i), COST));
}

void SceneTown_Cafe::SetText() {
    txt_couponinfo->Set(Replace(Tr("CouponStampInfo"), "{}", "<color=red>" + std::to_string(Stamps()) + "</color>"));
}

void SceneTown_Cafe::SetButton() {
    Venue::SetButton();
    for (Button* drink : btn_Arr) drink->onClick.Add(*this, [this] { AddCafeRepeatNum(); });
    btn_getItem->onClick.Add(*this, [this] {
        state = 3;
        SetCartoon();
    });
}

void SceneTown_Cafe::OnShow() {
    state = 0;
    dialogIndex = 0;
    Venue::OnShow();
}

void SceneTown_Cafe::ShowMenu() {
    btn_goNextPage->GetNode().Hide();
    btn_getItem->GetNode().Hide();
    SetCartoon();
}

void SceneTown_Cafe::OnClickNext() {
    if (dialogIndex < LAST_PAGE) ++dialogIndex;
    SetCartoon();
}

void SceneTown_Cafe::SetCartoon() {
    if (state == 0) {
        TakePage(0);
        for (Button* drink : btn_Arr) drink->GetNode().Show();
        state = 1;
        // The index already points at the drink's first page, because a purchase calls SetCartoon
        // without advancing it.
        dialogIndex = 1;
        return ShowPage();
    }
    if (state == 3) {
        // The item is given first, as that empties the card. SetActiveCoupon then draws all ten
        // stamps faint.
        GetNewItem();
        TakePage(LAST_PAGE);
        SetActiveCoupon(true);
        dialogIndex = 0;
        return ShowPage();
    }
    // The card comes after the drink's two pages, over the second of them.
    if (dialogIndex == LAST_PAGE) return ShowCoupon();
    for (Button* drink : btn_Arr) drink->GetNode().Hide();
    btn_goNextPage->GetNode().Show();
    TakePage(dialogIndex);
    ShowPage();
}

void SceneTown_Cafe::AddCafeRepeatNum() {
    if (!Pay(COST)) return;
    // The stamp is the drink's, whether or not the player stays to see it on the card.
    if (Stamps() < STAMPS) ++Stamps();
    DataMgr::Instance().Save();
    SetCartoon();
}

void SceneTown_Cafe::ShowCoupon() {
    SetActiveCoupon(true);
    btn_goNextPage->GetNode().Hide();
    SetText();
    // The tenth stamp counts at once: a player who came with nine can swap the card at the end of
    // the same visit.
    if (Stamps() == STAMPS) btn_getItem->GetNode().Show();
}

void SceneTown_Cafe::GetNewItem() {
    const int item = GiveItem(BeggarItemData::CAFE);
    Stamps() = 0;
    // One save covers both the item and the emptied card.
    DataMgr::Instance().Save();
    btn_getItem->GetNode().Hide();
    SetText();
    ShowNewItem(item);
}

void SceneTown_Cafe::SetActiveCoupon(bool shown) {
    for (int i = 0; i < STAMPS; ++i) {
        image_couponArr[i]->GetNode().SetShown(shown);
        // With four stamps, pictures 0 to 3 are opaque and 4 to 9 are faint.
        image_couponArr[i]->color = Color{1, 1, 1, i < Stamps() ? 1.0f : 0.3f};
    }
    couponParent->SetShown(shown);
}
