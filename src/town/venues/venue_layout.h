#pragma once

#include <string>

#include "town/scene_town.h"
#include "town/town_stage.h"
#include "town/venues/venue.h"
#include "ui/kit/kit.h"

/// The button to a venue's next page, where the dialog's own would be.
void BuildNextButton(Venue& venue);

/// A building's panel, hidden, over the whole screen, given to the town.
template <class T>
T& BuildVenuePanel(SceneTown& town, eTOWN_MENU menu, bool pages = true) {
    Node& node = kit::Group(*town.menuParent, std::string(NameOf(menu)), {.size = CANVAS, .shown = false});
    auto& venue = node.Add<T>();
    town.SetPanel(menu, venue);
    if (pages) BuildNextButton(venue);
    return venue;
}

/// One of the venue's choices, hidden until a step shows it: a card with its picture above its name and price, at `x`
/// along the row beneath the speaker's feet.
Button& ControlButton(Venue& venue, std::string name, float x, kit::ButtonSpec spec = {},
                      float width = stage::CARD_SIZE.x);
/// The venue's picture, hidden until a step shows it, hanging from the top of the space above the speaker's head.
Image& VenuePicture(Venue& venue, std::string name, Sprite art, Vec2 size = stage::PICTURE_SIZE);

void BuildSuperMarket(SceneTown& town);
void BuildHospital(SceneTown& town);
void BuildTheater(SceneTown& town);
void BuildLibrary(SceneTown& town);
void BuildPark(SceneTown& town);
void BuildAirport(SceneTown& town);
void BuildFortune(SceneTown& town);
void BuildTodayAcademy(SceneTown& town);
void BuildCafe(SceneTown& town);
void BuildMartialGym(SceneTown& town);
