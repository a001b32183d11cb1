#pragma once

#include <string_view>

#include "collections/cartoons/cartoon_mgr.h"
#include "town/town_menu.h"

/// A building's page with one of its lines, under the name and picture of the one who says it. Pellwick's own lines
/// show him, in the pose that fits them; every other line is the keeper's, as the building's page in the venues'
/// cartoon names them. Either stands on the building's side of the page.
Page SpokenPage(eTOWN_MENU building, std::string_view line);
