/*
 * Plays trips from the airport by script, from the travel button to the photo at the end. One test
 * owns nearly every wallpaper beforehand and checks the cash that is left; the other owns none and
 * compares the picture on each page with the line spoken there. Both read the result from the
 * game's own record or store, not from the screen alone.
 */
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "town/house/scene_town_house.h"
#include "town/town_visit.h"

class AirportTest : public TownVisitTest {
protected:
    // The town must be running already. Four taps turn three story pages and the page that frames
    // the place, which leaves the photo on show.
    void Travel() {
        Enter("airport");
        Play(
            "tap btn_travel\nexpect text defaultPopup Seatbelts on\ntap "
            "btn_defaultPopupYes");
        Play(
            "expect shown image_travel\nrepeat 4 tap btn_goNextPage\nexpect shown "
            "image_travel");
    }
};

// With every wallpaper but the street owned, the photo shows one of them and
// adds nothing; the street is never drawn.
TEST_F(AirportTest, ATripAlwaysEndsInAPhotoAndAnOwnedPlaceAddsNothing) {
    std::string setUp = "set cash double 1000001";
    // Counting from 1 leaves wall 0, the street, as the only one not owned, so a draw that could
    // pick it would bring home something new.
    for (int wall = 1; wall < DataHouse::WALL_MAX; ++wall) setUp += Indexed("\nset isWallArr", wall) + " int 1";
    StartAfterIntro(setUp);
    Travel();
    Play(
        "expect text townCartoon/txt_dialog of my thumb\nexpect hidden "
        "defaultPopup\nexpect hidden btn_travel");
    // The game is killed without a proper quit, so the payment must have been stored by then:
    // 1000001 less the fare of 1000000 leaves 1.
    Play("kill\nexpect key cash 1");
}

// Each page of the trip shows what its line tells; the last frames the place, and the photo taken is of that place.
TEST_F(AirportTest, EachPageOfATripShowsWhatItsLineTells) {
    StartAfterIntro("set cash double 1000001");
    Enter("airport");
    Play("tap btn_travel\ntap btn_defaultPopupYes");
    // One image node serves all the pages and only its sprite changes, so this reference stays
    // good for the whole trip.
    const Image& photo = *ShownNode("image_travel").Get<Image>();
    const struct {
        const char* line;
        const char* still;
    } pages[] = {{"box of toys", "town/trip#takeoff"},
                 {"Peanuts or pretzels", "town/trip#snacks"},
                 {"Blue sea, white sand", "town/trip#beach"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.line);
        Play(std::string("expect text townCartoon/txt_dialog ") + page.line + "\nexpect hidden viewfinder");
        EXPECT_EQ(photo.sprite.Name(), page.still);
        Play("tap btn_goNextPage");
    }
    Play("expect text townCartoon/txt_dialog strike a pose\nexpect shown viewfinder");
    // The name is copied before the next tap, so that the photo can be compared with the place
    // framed here.
    const std::string place = photo.sprite.Name();
    Play("tap btn_goNextPage\nexpect text townCartoon/txt_dialog Snap!\nexpect hidden viewfinder");
    EXPECT_EQ(photo.sprite.Name(), place);
    const auto& walls = DataMgr::Instance().town.dataHouse.isWallArr;
    // The search skips the street at index 0, but the index used below is counted from begin(), so
    // an entry found at begin() + 3 is wall 3.
    const auto won = std::find(walls.begin() + 1, walls.end(), 1);
    // Without this stop, a failed search would turn the end iterator into a wall number.
    ASSERT_NE(won, walls.end()) << "this seed's trip brings a new wallpaper home";
    EXPECT_EQ(place, SceneTown_House::wallSpriteArr(static_cast<int>(won - walls.begin())).Name());
}
