/*
 * Builds the airport's panel: the travel button and a framed photo made of a print, a snapshot and
 * a viewfinder laid over it. The photo starts hidden, and the scene swaps the snapshot's picture
 * as the trip goes on.
 */
#include "town/venues/airport.h"
#include "town/venues/venue_layout.h"

namespace {

constexpr float PHOTO_X = -185;

}  // namespace

void BuildAirport(SceneTown& town) {
    auto& airport = BuildVenuePanel<SceneTown_Airport>(town, eTOWN_MENU::airport);
    airport.btn_travel = &ControlButton(
        airport, "btn_travel", 0, {.term = "AirportBtn", .icon = "icon/2708", .tone = Tone::Plain}, stage::PAIR_WIDTH);
    // An upright snapshot on a white print, held up beside the courier, who speaks from the right.
    const Vec2 size{272, 500};
    // Half the height is taken off PICTURE_TOP, so the print's upper edge meets it whatever the
    // size.
    Node& photo = kit::Panel(airport.GetNode(), "photo",
                             {.at = {PHOTO_X, stage::PICTURE_TOP - size.y / 2},
                              .size = size,
                              .color = theme::CREAM,
                              .radius = 16,
                              .shown = false})
                      .GetNode();
    photo.Add<Animator>("ui#popIn");
    airport.photo = &photo;
    airport.contents.push_back(&photo);
    const kit::PictureSpec snapshot{.at = {0, 20}, .size = {240, 428}, .fit = Image::Fit::Cover};
    airport.image_travel = &kit::Picture(photo, "image_travel", snapshot);
    // The viewfinder copies the snapshot's place and size, so the two stay aligned when the
    // snapshot is moved.
    kit::PictureSpec frame = snapshot;
    frame.art = "town/trip#viewfinder";
    frame.shown = false;
    airport.viewfinder = &kit::Picture(photo, "viewfinder", frame).GetNode();
}
