/*
 * Asks with the building's picture and name. Yes closes the question, then enters SceneTown's
 * currentEnterMenu; Open does not store its menu there.
 */
#include "town/enter_menu.h"

#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "town/scene_town.h"

void EnterMenu::Open(eTOWN_MENU menu) {
    const std::string name = Tr("TownName", static_cast<int>(menu));
    BasePopup::Open(Sprite("town/buildings/" + std::string(NameOf(menu))), Replace(Tr("Enter@?"), "@", name));
}

void EnterMenu::OnClickYes() {
    Close();
    SceneTown::Instance().ChangeMenu(SceneTown::Instance().currentEnterMenu);
}
