#include "town/venues/airport.h"
#include "town/venues/venue_layout.h"

void BuildAirport(SceneTown& town) {
    auto& airport = BuildVenuePanel<SceneTown_Airport>(town, eTOWN_MENU::airport);
    airport.btn_travel =
        &ControlButton(airport, "btn_travel", 0, {.term = "AirportBtn", .tone = Tone::Plain}, PAIR_WIDTH);
    // A snapshot of the whole place, upright like the house's walls.
    Node& photo = kit::Panel(airport.GetNode(), "photo",
                             {.at = {0, 196}, .size = {272, 500}, .color = theme::CREAM, .radius = 16, .shown = false})
                      .GetNode();
    photo.Add<Animator>("ui#popIn");
    airport.photo = &photo;
    airport.contents.push_back(&photo);
    const kit::PictureSpec snapshot{.at = {0, 20}, .size = {240, 428}, .fit = Image::Fit::Cover};
    airport.image_travel = &kit::Picture(photo, "image_travel", snapshot);
    kit::PictureSpec frame = snapshot;
    frame.art = "town/trip#viewfinder";
    frame.shown = false;
    airport.viewfinder = &kit::Picture(photo, "viewfinder", frame).GetNode();
}
