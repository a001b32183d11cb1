/*
 * Plays a building's story and then remains as the page for the building's own lines.
 * `ShowCartoon` picks and unlocks the story, and the next button steps through it. Skipping and
 * going past the last page both end in `CallTownShowMenu`, which hides the buttons and opens the
 * current building's menu.
 */
#include "collections/cartoons/town_cartoon.h"

#include "platform/lang/languages.h"
#include "platform/scene/scene.h"
#include "town/scene_town.h"
#include "town/town_panel.h"

void TownCartoon::OnCreate() {
    btn_next->onClick.Add(*this, [this] { GoNextPage(); });
    btn_skip->onClick.Add(*this, [this] { CallTownShowMenu(); });
}

void TownCartoon::ShowCartoon(eTOWN_MENU townMenu, int cartoonTypeIndex) {
    // Holds only while both enums number the buildings alike; renumbering either would play and
    // unlock a different story.
    const auto kind = static_cast<eCARTOON>(townMenu);
    pageIndex = 0;
    currentCartoon = &CartoonMgr::Instance().Cartoon(kind, cartoonTypeIndex);
    CartoonMgr::Instance().Unlock(kind, cartoonTypeIndex);
    SetCartoon();
    GetNode().Show();
}

void TownCartoon::SetCartoon() {
    btn_next->GetNode().Show();
    btn_skip->GetNode().Show();
    SetCartoonToTown(currentCartoon->pageList[pageIndex]);
}

void TownCartoon::SetCartoonToTown(const Page& page) {
    image_bg->sprite = CartoonMgr::GetSprite(page.spriteBG);
    (page.isLeft ? image_characterLeft : image_characterRight)->sprite = CartoonMgr::GetSprite(page.spriteCharacter);
    image_characterLeft->GetNode().SetShown(page.isLeft);
    image_characterRight->GetNode().SetShown(!page.isLeft);
    txt_characterName->Set(Tr(page.characterName));
    txt_dialog->Set(Tr(page.dialog));
}

void TownCartoon::MakeReady(const Page& page) {
    SetCartoonToTown(page);
    Scene::Instance().RasteriseAhead(GetNode());
}

void TownCartoon::GoNextPage() {
    // Of three pages, next on index 2 ends the story, as 2 + 1 reaches the count.
    if (pageIndex + 1 >= std::ssize(currentCartoon->pageList)) return CallTownShowMenu();
    ++pageIndex;
    SetCartoon();
}

void TownCartoon::CallTownShowMenu() {
    // Needed when no story was played and the viewer is still hidden.
    GetNode().Show();
    btn_next->GetNode().Hide();
    btn_skip->GetNode().Hide();
    SceneTown& town = SceneTown::Instance();
    if (TownPanel* panel = town.Panel(town.currentEnterMenu)) panel->ShowMenu();
}
