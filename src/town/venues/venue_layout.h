#pragma once

#include <string>

#include "town/scene_town.h"
#include "town/venues/venue.h"
#include "ui/kit/kit.h"

// The town's dialog covers the screen from its bottom bar up to here; a venue's controls stand just above it.
inline constexpr float CONTROLS_Y = -140;
inline constexpr Vec2 CONTROL_SIZE{212, 112};
/// Where a venue's picture shows, clear of the title bar and of the controls.
inline constexpr Vec2 PICTURE_AT{0, 190};
inline constexpr Vec2 PICTURE_SIZE{600, 420};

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

/// One of the venue's controls, hidden until a step shows it; `x` along the row above the dialog.
Button& ControlButton(Venue& venue, std::string name, float x, kit::ButtonSpec spec = {}, float width = CONTROL_SIZE.x);
/// Where the two controls of a venue that has two stand, and how wide they are.
inline constexpr float PAIR_X = 160;
inline constexpr float PAIR_WIDTH = 300;
/// The venue's picture, hidden until a step shows it.
Image& VenuePicture(Venue& venue, std::string name, Sprite art);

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
