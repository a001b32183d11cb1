/*
 * Builds the panels of the supermarket, hospital, theater, library and park. Each function creates
 * its venue on a new panel, adds the control buttons, then any picture or game, and stores their
 * addresses in the venue's public pointers. The venues' own Init and SetButton use those pointers
 * without a null check, so the layout has to be finished before they run.
 */
#include "minigames/runner/running_game_layout.h"
#include "platform/widgets/text.h"
#include "services/ads/cooltime_object.h"
#include "town/venues/street_venues.h"
#include "town/venues/venue_layout.h"

namespace {

// The outer places of a row of three buttons, with the middle one at 0. Rows of two use
// stage::PAIR_X and the wider stage::PAIR_WIDTH instead.
constexpr float LEFT = -228;
constexpr float RIGHT = 228;
constexpr Vec2 SCREEN_SIZE{394, stage::PICTURE_SIZE.y};
constexpr Vec2 BOOK_SIZE{600, 420};

}  // namespace

void BuildSuperMarket(SceneTown& town) {
    auto& market = BuildVenuePanel<SceneTown_SuperMarket>(town, eTOWN_MENU::superMarket);
    // The order is the food's index, shared with costFoodArr and with FOOD_NAMES in the
    // supermarket's code: rice roll 1000, noodles 1500, fish cake bar 2000. The term numbers do
    // not follow it, as the noodles use ConvenienceFood2 and the fish cake bar ConvenienceFood1.
    // Reordering the buttons alone would charge the wrong price.
    market.btn_buyFoodArr = {&ControlButton(market, "btn_buyKimbob", LEFT,
                                            {.term = "ConvenienceFood0", .icon = "icon/1f359", .tone = Tone::Plain}),
                             &ControlButton(market, "btn_buyNoodle", 0,
                                            {.term = "ConvenienceFood2", .icon = "icon/1f35c", .tone = Tone::Plain}),
                             &ControlButton(market, "btn_buyHotba", RIGHT,
                                            {.term = "ConvenienceFood1", .icon = "icon/1f362", .tone = Tone::Plain})};
}

void BuildHospital(SceneTown& town) {
    auto& hospital = BuildVenuePanel<SceneTown_Hospital>(town, eTOWN_MENU::hospital);
    // The order matters less here than in the supermarket, since the three treatments share the
    // single price COST.
    hospital.btn_hospitalArr = {&ControlButton(hospital, "btn_hospital1", LEFT,
                                               {.term = "HospitalBtn0", .icon = "icon/1fa7a", .tone = Tone::Plain}),
                                &ControlButton(hospital, "btn_hospital2", 0,
                                               {.term = "HospitalBtn1", .icon = "icon/1fa79", .tone = Tone::Plain}),
                                &ControlButton(hospital, "btn_hospital3", RIGHT,
                                               {.term = "HospitalBtn2", .icon = "icon/2668", .tone = Tone::Plain})};
}

void BuildTheater(SceneTown& town) {
    auto& theater = BuildVenuePanel<SceneTown_Theater>(town, eTOWN_MENU::theater);
    theater.btn_showMovie =
        &ControlButton(theater, "btn_showMovie", -stage::PAIR_X,
                       {.term = "TheaterWatchMovie", .icon = "icon/1f37f", .tone = Tone::Plain}, stage::PAIR_WIDTH);
    theater.btn_showAds =
        &ControlButton(theater, "btn_showAds", stage::PAIR_X,
                       {.term = "TheaterWatchAd", .icon = theme::AD, .tone = Tone::Info}, stage::PAIR_WIDTH);
    // The cover goes on the ad button alone, under the cooldown kept for the town's movie; the
    // paid film has none.
    BuildCooltimeCover(*theater.btn_showAds, eNO_ADS_COOLTIME::town_movie);
    // The screen in its own proportions, as tall as the space above the reporter's head; the caption runs along
    // the band beneath the film.
    theater.image_theater = &VenuePicture(theater, "image_theater", {}, SCREEN_SIZE);
    Node& screen = theater.image_theater->GetNode();
    // The caption is a child of the screen, so it comes and goes with the film. Its centre lies 29
    // above the screen's lower edge, and at 54 high it covers the band from 2 to 56 above that
    // edge, whatever the height of the picture.
    theater.txt_theater = &kit::Label(
        screen, "txt_theater",
        {.at = {0, 29 - SCREEN_SIZE.y / 2}, .size = {330, 54}, .fontSize = 20, .wrap = true, .balance = true});
}

void BuildLibrary(SceneTown& town) {
    auto& library = BuildVenuePanel<SceneTown_Library>(town, eTOWN_MENU::library);
    library.btn_readBook = &ControlButton(library, "btn_readBook", 0, {.term = "ReadBook", .icon = "icon/1f4d6"});
    // Nobody stands on the stage while the book is open, so it opens at its full size.
    Node& book = VenuePicture(library, "image_library", "town/venues#book", BOOK_SIZE).GetNode();
    library.image_library = &book;
    // The title has the left page, from -250 to -30, and the story the right one, from 28 to 264.
    // The fold at 0 stays free between them.
    library.txt_title = &kit::Label(
        book, "txt_title",
        {.at = {-140, 60}, .size = {220, 180}, .fontSize = 32, .color = theme::INK, .wrap = true, .balance = true});
    // The story starts at the top of its box and wraps downwards. The box ends at -145 and
    // txt_page2 begins at -155, so a text that fills this box still clears the line beneath it.
    library.txt_page1 = &kit::Label(book, "txt_page1",
                                    {.at = {146, 5},
                                     .size = {236, 300},
                                     .fontSize = 19,
                                     .color = theme::INK,
                                     .align = Align::Left,
                                     .top = true,
                                     .wrap = true});
    // This label does not wrap, as its box is only 30 high, enough for one line at size 19.
    library.txt_page2 =
        &kit::Label(book, "txt_page2",
                    {.at = {146, -170}, .size = {236, 30}, .fontSize = 19, .color = theme::INK, .align = Align::Left});
}

void BuildPark(SceneTown& town) {
    auto& park = BuildVenuePanel<SceneTown_Park>(town, eTOWN_MENU::park);
    park.btn_doExercise = &ControlButton(park, "btn_doExercise", -stage::PAIR_X,
                                         {.term = "DoExercise", .icon = "icon/1f938"}, stage::PAIR_WIDTH);
    park.btn_startRunning =
        &ControlButton(park, "btn_startRunning", stage::PAIR_X,
                       {.term = "GoRunning", .icon = "icon/1f3c3", .tone = Tone::Info}, stage::PAIR_WIDTH);
    // SceneTown_Park::Init passes straight on to this game, so the pointer must be set by then.
    // The game's node also joins the park's contents, like the other pieces that belong to the
    // visit.
    park.runningGame = &BuildRunningGame(park.GetNode());
    park.contents.push_back(&park.runningGame->GetNode());
}
