#include "town/venues/venues.h"

#include "town/venues/aquarium.h"
#include "town/venues/pc_cafe.h"
#include "town/venues/school.h"
#include "town/venues/ssah.h"
#include "town/venues/venue_layout.h"

void BuildNextButton(Venue& venue) {
    venue.btn_goNextPage =
        &kit::Button(venue.GetNode(), "btn_goNextPage",
                     {.at = {257, -462}, .size = {112, 64}, .icon = "ui/icons#right", .shown = false});
    venue.contents.push_back(&venue.btn_goNextPage->GetNode());
}

Button& ControlButton(Venue& venue, std::string name, float x, kit::ButtonSpec spec, float width) {
    spec.at = {x, CONTROLS_Y};
    spec.size = {width, CONTROL_SIZE.y};
    spec.fontSize = 26;
    spec.shown = false;
    Button& button = kit::Button(venue.GetNode(), std::move(name), spec);
    venue.contents.push_back(&button.GetNode());
    return button;
}

Image& VenuePicture(Venue& venue, std::string name, Sprite art) {
    Image& picture = kit::Picture(venue.GetNode(), std::move(name),
                                  {.at = PICTURE_AT, .size = PICTURE_SIZE, .art = art, .shown = false});
    picture.GetNode().Add<Animator>("ui#popIn");
    venue.contents.push_back(&picture.GetNode());
    return picture;
}

void BuildVenues(SceneTown& town) {
    BuildTodayAcademy(town);
    BuildFortune(town);
    BuildPark(town);
    BuildAirport(town);
    BuildSuperMarket(town);
    BuildCafe(town);
    BuildPcCafe(town);
    BuildTheater(town);
    BuildHospital(town);
    BuildLibrary(town);
    BuildMartialGym(town);
    BuildAquarium(town);
    BuildSsah(town);
    BuildVenuePanel<SceneTown_School>(town, eTOWN_MENU::School, false);
}
