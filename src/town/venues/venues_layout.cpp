/*
 * Lays out the controls that venues have in common and builds the town's venues one after another.
 * Each helper adds a hidden node to the venue and registers it in contents, so that
 * SetActiveFalseContents can hide them together.
 */
#include "town/venues/venues.h"

#include "town/venues/aquarium.h"
#include "town/venues/pc_cafe.h"
#include "town/venues/school.h"
#include "town/venues/ssah.h"
#include "town/venues/venue_layout.h"

void BuildNextButton(Venue& venue) {
    const float y = stage::DIALOG_Y + stage::DIALOG_BUTTONS_Y;
    venue.btn_goNextPage = &kit::Button(venue.GetNode(), "btn_goNextPage",
                                        {.at = {257, y}, .size = {112, 64}, .icon = "ui/icons#right", .shown = false});
    venue.contents.push_back(&venue.btn_goNextPage->GetNode());
}

Button& ControlButton(Venue& venue, std::string name, float x, kit::ButtonSpec spec, float width) {
    spec.at = {x, stage::CARDS_Y};
    spec.size = {width, stage::CARD_SIZE.y};
    // Its name on one line and its price on the next, beneath its picture.
    spec.iconAbove = true;
    // AddCaption reserves two lines for the text, which suits a PriceLabel; at size 22 that is
    // 61.6 high.
    spec.linesBelow = 2;
    spec.fontSize = 22;
    spec.shown = false;
    Button& button = kit::Button(venue.GetNode(), std::move(name), spec);
    venue.contents.push_back(&button.GetNode());
    return button;
}

Image& VenuePicture(Venue& venue, std::string name, Sprite art, Vec2 size) {
    // Derived from the top edge, so a picture 200 high is centred 100 below PICTURE_TOP and a
    // taller one grows downward.
    const Vec2 at{0, stage::PICTURE_TOP - size.y / 2};
    Image& picture =
        kit::Picture(venue.GetNode(), std::move(name), {.at = at, .size = size, .art = art, .shown = false});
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
    // Passing false leaves btn_goNextPage null, which Venue::SetButton checks for.
    BuildVenuePanel<SceneTown_School>(town, eTOWN_MENU::School, false);
}
