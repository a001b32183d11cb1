#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "town/town_visit.h"

class AirportTest : public TownVisitTest {
protected:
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
    for (int wall = 1; wall < DataHouse::WALL_MAX; ++wall) setUp += Indexed("\nset isWallArr", wall) + " int 1";
    StartAfterIntro(setUp);
    Travel();
    Play(
        "expect text townCartoon/txt_dialog of my thumb\nexpect hidden "
        "defaultPopup\nexpect hidden btn_travel");
    Play("kill\nexpect key cash 1");
}
