#include "town/venues/airport.h"

#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "town/house/scene_town_house.h"
#include "ui/kit/kit.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"

namespace {

/// The trip, page by page: the line, and the snapshot that shows it, so that no line plays over a place it doesn't
/// speak of. Only the last page frames the place itself, which was drawn as the trip began.
struct Leg {
    const char* line;
    const char* still;
};
constexpr Leg TRIP[] = {
    {"AirportDialog1", "town/trip#takeoff"},
    {"AirportDialog1-1", "town/trip#snacks"},
    {"AirportDialog2", "town/trip#beach"},
    {"AirportDialog3", nullptr},
};
// The place in the camera's frame, dim until the photo is taken, so that a full-bleed backdrop is no black box.
constexpr Color SILHOUETTE{0.36f, 0.3f, 0.48f, 1};

}  // namespace

void SceneTown_Airport::Init() {
    kit::LabelOf(*btn_travel).Set(PriceLabel("AirportBtn", travelCost));
}

void SceneTown_Airport::SetButton() {
    Venue::SetButton();
    btn_travel->onClick.Add(*this, [this] { GoTravel(); });
}

void SceneTown_Airport::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            pageIndex = 0;
            btn_travel->GetNode().Show();
            curState = doing;
            return ShowPage(greeting);
        case doing: return ShowLeg(pageIndex++);
        case getItem: return TakePicture();
        default: photo->Show(); return ShowPage("NothingToDo");
    }
}

void SceneTown_Airport::GoTravel() {
    if (!Pay(travelCost)) return;
    // Never the street, which every house has from the start.
    wallIndex = Random::Range(1, DataHouse::WALL_MAX);
    int& owned = DataMgr::Instance().town.dataHouse.isWallArr[wallIndex];
    newWall = Random::Range(0, 8) < GOOD_PHOTOS && owned == 0;
    if (newWall) owned = 1;
    DataMgr::Instance().Save();
    Popup::Instance().ShowDefaultPopup(Icon(), Tr("FlyingToDestation"));
    SetCartoon();
}

void SceneTown_Airport::ShowLeg(int index) {
    const Leg& leg = TRIP[index];
    btn_goNextPage->GetNode().Show();
    photo->Show();
    viewfinder->SetShown(!leg.still);
    if (leg.still) {
        image_travel->sprite = leg.still;
        image_travel->color = Color{};
    } else {
        image_travel->sprite = SceneTown_House::wallSpriteArr(wallIndex);
        image_travel->color = SILHOUETTE;
        curState = eTOWN_STATE::getItem;
    }
    ShowPage(leg.line);
}

void SceneTown_Airport::TakePicture() {
    photo->Show();
    viewfinder->Hide();
    image_travel->color = Color{};
    btn_goNextPage->GetNode().Show();
    curState = eTOWN_STATE::done;
    ShowPage(newWall ? "AirportTakePicture0" : "AirportTakePicture1");
    if (!newWall) return;
    Celebrate();
    const std::string name = "<color=yellow>" + Tr("BG", wallIndex) + "</color>";
    Popup::Instance().ShowDefaultPopup(image_travel->sprite, Replace(Tr("GetBG"), "{@}", name));
}
