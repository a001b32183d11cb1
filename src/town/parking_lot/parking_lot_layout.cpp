/*
 * Creates the parking lot's nodes and stores pointers to them in the SceneTown_ParkingLot that
 * runs them. BuildParkingLot makes the panel and its component first, then passes both through
 * helpers for the main view, the car list, the bars and the dialogs. The order matters: BuildMain
 * creates the two Cooltime components, and BuildRemainTime later dereferences them to add their
 * popup timers. The views and bars share one panel, while the dialogs go under the overlays node.
 * Apart from the main view, the views, the bars and the parking game's node start hidden.
 */
#include "minigames/parking/parking_game.h"
#include "minigames/parking/parking_layout.h"
#include "town/parking_lot/cooltime.h"
#include "town/parking_lot/parking_lot.h"
#include "ui/kit/kit.h"
#include "ui/title_bar.h"

namespace {

/// The bottom of the town's own bars, which stay above the lot.
constexpr float TOP_BAR_BOTTOM = 530;
// Half the width is 320. The marks and the score, centred at x 226 and at most 150 wide, end at
// 301 and so stay on the button.
constexpr Vec2 GAME_BUTTON_SIZE{640, 150};
// Holds a card and a choice button without overlap. Half the height is 150; the card spans y -69
// to 141 and the button -148 to -76.
constexpr Vec2 SLOT_SIZE{330, 300};

/// A bar in place of the town's, whose close button is the lot's back action.
Node& BackBar(Node& panel, std::string name, std::string_view title, Sprite icon, Button*& back) {
    ::TitleBar& bar = kit::TitleBar(panel, std::move(name), TOP_BAR_BOTTOM);
    // Hide comes after the title is set, so the bar starts hidden whatever setting the title does
    // to its visibility.
    bar.SetAndActiveTitleBar(title, icon);
    bar.GetNode().Hide();
    back = bar.GetNode().Find("btn_close")->Get<::Button>();
    // Drops any action the bar's close button came with, so that a press runs only what is added
    // to it afterwards. The pointer is written straight into the lot's field, because back is a
    // reference to it.
    back->onClick.Clear();
    return bar.GetNode();
}

/// The lock, the clock and the time left, over a game's button while its wait runs; the button still opens the
/// remaining-time popup.
Cooltime& BuildMarks(::Button& button, std::string suffix) {
    // The cover hangs on the button's face, so it moves and hides with the button. The suffix is
    // empty for parking and "_2" for driving, and it also picks the cover's name.
    Node& face = *button.face;
    Node& cover = kit::Group(face, suffix.empty() ? "Cooltime" : "CoolTimeForDrive", {.size = face.size});
    auto& cooltime = cover.Add<Cooltime>();
    // All three marks start hidden. The lock spans x 176 to 224 and the clock 230 to 278, with the
    // timer below them, centred on the pair at 226.
    cooltime.m_lock =
        &kit::Picture(cover, "m_lock" + suffix, {.at = {200, 22}, .size = {48, 48}, .art = theme::LOCK, .shown = false})
             .GetNode();
    cooltime.m_clock = &kit::Picture(cover, "m_clock" + suffix,
                                     {.at = {254, 22}, .size = {48, 48}, .art = "icon/23f1", .shown = false})
                            .GetNode();
    cooltime.txt_timer = &kit::Label(
        cover, "txt_timer",
        {.at = {226, -30}, .size = {150, 48}, .fontSize = 34, .color = theme::GOLD, .outline = 3, .shown = false});
    return cooltime;
}

void BuildMain(SceneTown_ParkingLot& lot, Node& panel) {
    Node& main = kit::Group(panel, "m_parkingMain", {.size = CANVAS});
    lot.m_parkingMain = &main;
    kit::Picture(main, "image_lot",
                 {.at = {0, 190}, .size = {720, 560}, .art = "minigames/parking#hub", .fit = Image::Fit::Cover});
    lot.btn_parking = &kit::Button(main, "btn_parking",
                                   {.at = {0, -170},
                                    .size = GAME_BUTTON_SIZE,
                                    .term = "ParkingPlay",
                                    .icon = "minigames/parking#parkIcon",
                                    .fontSize = 38});
    Node& face = *lot.btn_parking->face;
    // The score takes the same right-hand end of the button as the marks from BuildMarks. The two
    // sets overlap, so one has to be hidden while the other shows.
    lot.txt_btnBestScore =
        &kit::Label(face, "txt_btnBestScore",
                    {.at = {226, 24}, .size = {150, 40}, .term = "ParkingBest", .fontSize = 26, .color = theme::INK});
    lot.txt_BestScore =
        &kit::Label(face, "txt_BestScore", {.at = {226, -20}, .size = {150, 48}, .fontSize = 36, .color = theme::INK});
    kit::IconOf(*lot.btn_parking).GetNode().size = {88, 88};
    lot.m_cooltime = &BuildMarks(*lot.btn_parking, "");
    lot.btn_drive = &kit::Button(main, "btn_drive",
                                 {.at = {0, -340},
                                  .size = GAME_BUTTON_SIZE,
                                  .term = "ParkingDrive",
                                  .icon = "minigames/parking#driveIcon",
                                  .tone = Tone::Info,
                                  .fontSize = 38});
    kit::IconOf(*lot.btn_drive).GetNode().size = {88, 88};
    lot._CoolTimeForDrive = &BuildMarks(*lot.btn_drive, "_2");
    lot.btn_MyCar = &kit::Button(main, "btn_MyCar",
                                 {.at = {0, -500},
                                  .size = {640, 110},
                                  .term = "ParkingMyCars",
                                  .icon = "icon/1f511",
                                  .tone = Tone::Plain,
                                  .fontSize = 34});
}

// Makes a slot for each car id, owned or not, and gives none of them a position. The slots lie on
// top of each other until they are laid out, and lot.car finds them by id.
void BuildCarList(SceneTown_ParkingLot& lot, Node& panel) {
    Node& list = kit::Group(panel, "m_MyCar", kit::Band(454, -CANVAS.y / 2));
    list.Hide();
    // The car park seen from above, reaching under the bar: each card stands in a bay of its own, whether one car is
    // owned or five, and the bays left empty are part of the picture.
    kit::Picture(list, "image_lot", {.size = list.size + Vec2{0, 120}, .art = "minigames/parking#yard"});
    lot.m_MyCar = &list;
    // The owned cars fill it from the top, two abreast.
    Node& carParent = kit::Group(list, "carParent", {.size = {list.size.x, 0}});
    // Anchor and pivot at the top centre pin the parent 20 below the list's upper edge. With its
    // height at 0, the slots are placed downwards from that edge and not from the list's middle.
    carParent.anchor = carParent.pivot = {0.5f, 1};
    carParent.position.y = -20;
    lot.carParent = &carParent;
    for (int id = 0; id < SceneTown_ParkingLot::CARS; ++id) {
        Node& slot = kit::Group(carParent, Indexed("car", id), {.size = SLOT_SIZE});
        lot.car[id] = &slot;
        // The choice button must be made before the card: the slot's children are used by
        // position, button 0 and car 1. It starts hidden, since the same list also serves the
        // plain view of the player's cars.
        lot.driveArea.carSelect[id] = &kit::Button(
            slot, "btn_carSelect",
            {.at = {0, -112}, .size = {280, 72}, .term = "ParkingChooseCar", .fontSize = 28, .shown = false});
        Node& card = kit::Panel(slot, "card", {.at = {0, 36}, .size = {310, 210}, .color = theme::WHITE, .radius = 28})
                         .GetNode();
        kit::Picture(card, "image_car", {.at = {0, 24}, .size = {260, 150}, .art = Indexed("town/cars#", id)});
        kit::Label(
            card, "txt_name",
            {.at = {0, -72}, .size = {290, 44}, .term = Indexed("Car", id), .fontSize = 28, .color = theme::INK});
    }
    // Left empty here: a full-canvas node on which the driving game can be shown.
    lot.driveArea.DriveGame = &kit::Group(panel, "DriveGame", {.size = CANVAS, .shown = false});
}

// One dialog serves both waits. Its two groups sit at the same place and neither is hidden here,
// so whoever opens the dialog must show one and hide the other.
void BuildRemainTime(SceneTown_ParkingLot& lot, Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "m_cooltimeOilPopup", {.size = {600, 520}, .icon = "icon/23f1"});
    lot.m_cooltimeOilPopup = &dialog.node;
    for (const auto& [part, term, cover] :
         {std::tuple{&lot.m_RemainTimeParking, "ParkingWaitParking", lot.m_cooltime},
          std::tuple{&lot.m_RemainTimeDriving, "ParkingWaitDriving", lot._CoolTimeForDrive}}) {
        Node& node =
            kit::Group(dialog.box, part == &lot.m_RemainTimeParking ? "m_RemainTimeParking" : "m_RemainTimeDriving",
                       {.at = {0, 40}, .size = {540, 240}});
        *part = &node;
        kit::Label(node, "txt", {.at = {0, 50}, .size = {520, 110}, .term = term, .fontSize = 30, .wrap = true});
        // Gives each Cooltime a second text besides the one on its button, so that a wait can be
        // read in both places.
        cover->txt_timer_popup = &kit::Label(node, "txt_timer_popup",
                                             {.at = {0, -60}, .size = {300, 80}, .fontSize = 64, .color = theme::GOLD});
    }
    lot.btn_skipWithMana = &kit::DialogButton(dialog, "btn_skipWithMana", -1,
                                              {.term = "ParkingSkipMana", .icon = theme::MANA, .tone = Tone::Premium});
    lot.btn_skipWithAds = &kit::DialogButton(dialog, "btn_skipWithAds", 1,
                                             {.term = "ParkingSkipAd", .icon = theme::AD, .tone = Tone::Info});
    kit::CloseButton(dialog.box, {242, 200});
}

// One dialog again for two cases: both texts are built, and the opener picks which of them shows.
void BuildNoCar(SceneTown_ParkingLot& lot, Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "ParkingFail", {.size = {580, 480}, .icon = "icon/1f697"});
    lot.ParkingFail = &dialog.node;
    lot.txt_ParkingFail = &kit::DialogText(dialog, "txt_ParkingFail").GetNode();
    lot.txt_ParkingFail->Get<Text>()->Set(Tr("ParkingNoCar"));
    lot.txt_DriveFail = &kit::DialogText(dialog, "txt_DriveFail").GetNode();
    lot.txt_DriveFail->Get<Text>()->Set(Tr("DriveNoCar"));
    kit::Closes(kit::DialogButton(dialog, "btn_close", 0, {.term = "Check"}));
}

}  // namespace

SceneTown_ParkingLot& BuildParkingLot(Node& menuParent, Node& overlays, Node& townTitleBar) {
    Node& panel = kit::Group(menuParent, "ParkingLot", {.size = CANVAS, .shown = false});
    // The panel itself takes touches, so a press between its buttons lands here and not on what
    // lies behind.
    panel.hittable = true;
    auto& lot = panel.Add<SceneTown_ParkingLot>();
    kit::Group(panel, "paper", {.size = CANVAS}).Add<Wash>(theme::PLUM);
    BuildMain(lot, panel);
    BuildCarList(lot, panel);
    lot.m_ParkingGame = &kit::Group(panel, "m_ParkingGame", {.size = CANVAS, .shown = false});
    lot.m_ParkingGameUI = &BuildParkingGame(*lot.m_ParkingGame, overlays, panel);
    // Borrowed from the town, not built here; the lot keeps the pointer so that it can swap this
    // bar for its own.
    lot.m_menuTitleBar = &townTitleBar;
    lot.m_TopBackBar =
        &BackBar(panel, "m_TopBackBar", "ParkingGameTitle", "minigames/parking#parkIcon", lot.btn_GoBack);
    lot.m_TopBackBarFor_MyCar =
        &BackBar(panel, "m_TopBackBarFor_MyCar", "ParkingMyCars", "icon/1f511", lot.btn_GoBackFor_MyCar);
    lot.m_TopBackBarFor_Drive = &BackBar(panel, "m_TopBackBarFor_Drive", "ParkingDrive", "minigames/parking#driveIcon",
                                         lot.btn_GoBackFor_Drive);
    BuildRemainTime(lot, overlays);
    BuildNoCar(lot, overlays);
    return lot;
}
