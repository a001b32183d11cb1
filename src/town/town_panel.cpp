/*
 * Passes the hiding of a building's panel on to SceneTown's GoMain.
 */
#include "town/town_panel.h"

#include "town/scene_town.h"

void TownPanel::OnHide() {
    SceneTown::Instance().GoMain();
}
