/*
 * Binds row k to outfit k, decides which rows are locked, and switches between the front page and
 * the list. `Init` has to run before an opening counts, since it gives the rows their states and
 * prices; until then `OnShow` returns at once. Each later opening starts at the front page and
 * compares the level again.
 */
#include "town/mall/scene_town_mall.h"

#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "town/mall/cloth_item.h"
#include "ui/kit/theme.h"

namespace {

/// The first outfit that Pellwick's level can lock.
constexpr int FIRST_LEVELLED = 6;

}  // namespace

Sprite SceneTown_Mall::spriteIconArr(int entry) {
    // Tested first, or entry 11 would be read as an outfit beyond the ten at entries 1 to 10.
    if (entry == LOCKED_PICTURE) return theme::LOCK;
    return entry == 0 ? Sprite{"cast/pellwick#portrait"} : Indexed("cast/pellwick_", entry) + "#portrait";
}

Sprite SceneTown_Mall::beggarSpriteArr(int k) {
    return Indexed("cast/pellwick_", k + 1);
}

void SceneTown_Mall::Init() {
    for (int k = 0; k < CLOTH_LENGTH; ++k) clothArr[k]->Init(k);
    OpenCheck();
    ShowFrontPage();
    initialised = true;
}

void SceneTown_Mall::SetText() {
    for (ClothItem* row : clothArr) row->SetText();
}

void SceneTown_Mall::SetButton() {
    btn_cloth->onClick.Add(*this, [this] {
        clothParent->Show();
        clothMain->Hide();
        // The button is not a child of `clothMain`, so it is hidden and shown separately.
        btn_cloth->GetNode().Hide();
    });
    for (ClothItem* row : clothArr) row->SetButton();
}

void SceneTown_Mall::OnShow() {
    if (!initialised) return;
    for (int k = 0; k < CLOTH_LENGTH; ++k) clothArr[k]->image_icon->sprite = spriteIconArr(k + 1);
    ShowFrontPage();
    OpenCheck();
}

void SceneTown_Mall::OpenCheck() {
    const int level = SceneMain::Instance().beggar->level;
    for (int k = 0; k < CLOTH_LENGTH; ++k) {
        ClothItem& row = *clothArr[k];
        // A bought outfit is not locked again, and the first six keep the state they have. Only
        // the row changes, not the record: at level 520, row 6 (500) is for sale and row 7 (550)
        // is locked.
        if (k >= FIRST_LEVELLED && row.state != ClothItem::BOUGHT) {
            row.state = level < row.unlockLevel ? ClothItem::LOCKED : ClothItem::FOR_SALE;
        }
        row.StateCheck(row.state);
    }
}

void SceneTown_Mall::ShowFrontPage() {
    clothMain->Show();
    btn_cloth->GetNode().Show();
    clothParent->Hide();
}
