/*
 * Builds what the player sees before a run, the car question, the list of locations and the start
 * question, and assembles the whole driving game. Each builder places its nodes under the
 * manager's node and stores them in DriveGameMgr, which sets the words and pictures that depend on
 * a choice. BuildDriveGame is the entry point: it creates the manager, then the selection, then
 * the run, and lets both set up their buttons only when everything exists.
 */
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/driving/driving_layout.h"
#include "platform/base/strings.h"
#include "ui/kit/kit.h"

namespace {

constexpr float ROW_HEIGHT = 150;

// The lilac line under a heading that asks the player something; the same look is used in all
// three popups.
Text& Question(Node& box, std::string name, float y) {
    return kit::Label(box, std::move(name), {.at = {0, y}, .size = {520, 60}, .fontSize = 32, .color = theme::LILAC});
}

/// Two buttons along the bottom: yes, and back to the car list.
std::pair<Button*, Button*> Answers(const kit::DialogParts& dialog, std::string_view yes, std::string_view no) {
    // The yes button takes slot 1 and the other slot -1, but the pair is returned with yes first.
    // Callers unpack it with std::tie in that order, so swapping the two would swap the meaning of
    // the buttons.
    Button& ok = kit::DialogButton(dialog, std::string(yes), 1, {.term = "OK"});
    Button& again = kit::DialogButton(dialog, std::string(no), -1, {.term = "SelectAgain", .tone = Tone::Dark});
    return {&ok, &again};
}

void BuildCarPopup(DriveGameMgr& mgr) {
    const kit::DialogParts dialog = kit::Dialog(mgr.GetNode(), "_carSelectPopup", {.size = {580, 560}});
    Node& box = dialog.box;
    mgr._carSelectPopup = &dialog.node;
    // The picture has no art yet, because it shows whichever car the player picks.
    mgr.image_carSelectPopup = &kit::Picture(box, "image_carSelectPopup", {.at = {0, 130}, .size = {300, 200}});
    mgr.txt_carSelectName = &kit::Label(box, "txt_carSelectName",
                                        {.at = {0, -10}, .size = {520, 64}, .fontSize = 40, .color = theme::GOLD});
    mgr.txt_carPopupQ = &Question(box, "txt_carPopupQ", -80);
    std::tie(mgr._btn_carSelectPopupYes, mgr._btn_carSelectPopupNo) =
        Answers(dialog, "_btn_carSelectPopupYes", "_btn_carSelectPopupNo");
    // The labels are reached through the buttons just stored, so these lines must follow the
    // std::tie above.
    mgr.txt_OK = &kit::LabelOf(*mgr._btn_carSelectPopupYes);
    mgr.txt_Again = &kit::LabelOf(*mgr._btn_carSelectPopupNo);
}

// Reads the location's icon from the manager, so LocaitonIconArr must be filled before the rows
// are built. The texts all begin at -190, just right of the portrait, which ends at -198.
void BuildLocationRow(DriveGameMgr& mgr, Node& list, int location) {
    const kit::RowParts row = kit::Row(list, Indexed("location", location), ROW_HEIGHT);
    auto& info = row.node.Add<DriveLocationInfo>();
    // The row carries its own location number, the same one that indexes the manager's select
    // buttons.
    info.index = location;
    kit::Portrait(
        row.node, "image_location",
        {.at = {-262, 0}, .size = {128, 128}, .art = mgr.LocaitonIconArr[location], .fit = Image::Fit::Cover});
    info.LocationMission =
        &kit::Label(row.node, "LocationMission",
                    {.at = {-40, 36}, .size = {300, 48}, .fontSize = 32, .color = theme::INK, .align = Align::Left});
    info.Distance =
        &kit::Label(row.node, "Distance",
                    {.at = {-40, -6}, .size = {300, 40}, .fontSize = 26, .color = theme::VIOLET, .align = Align::Left});
    info.BestScore = &kit::Label(
        row.node, "BestScore",
        {.at = {-90, -44}, .size = {200, 40}, .fontSize = 26, .color = theme::VIOLET, .align = Align::Left});
    // This label starts at 10, exactly where the BestScore label ends, so widening either one
    // makes them overlap.
    info.BestScoreNum =
        &kit::Label(row.node, "BestScoreNum",
                    {.at = {60, -44}, .size = {100, 40}, .fontSize = 28, .color = theme::CORAL, .align = Align::Left});
    Button& select = kit::Button(row.node, "btn_select", {.at = {240, 0}, .size = {180, 96}, .term = "Select"});
    info.Select = &kit::LabelOf(select);
    mgr._btn_locationSelect[location] = &select;
    // The lock is added last, so that it covers the finished row with its button.
    info.image_lock = &kit::Cover(row.node, "image_lock", theme::LOCK, 30).node;
}

void BuildLocationList(DriveGameMgr& mgr) {
    const kit::DialogParts dialog = kit::Dialog(mgr.GetNode(), "_driveSelectPopup", {.size = {700, 1000}});
    Node& box = dialog.box;
    // Clear of the parking lot's bar above it.
    box.position.y = -100;
    mgr._driveSelectPopup = &dialog.node;
    mgr.txt_setLocationTitle = &kit::Label(box, "txt_setLocationTitle",
                                           {.at = {-30, 444}, .size = {520, 64}, .fontSize = 40, .color = theme::GOLD});
    mgr._btn_drivePopupClose = &kit::CloseButton(box, {300, 444});
    mgr.txt_setLocation = &Question(box, "txt_setLocation", 384);
    // The list is 700 high and a row 150, so at most four whole rows are in view at a time.
    Node& list = kit::List(box, "list", {.at = {0, -30}, .size = {theme::ROW_WIDTH, 700}});
    for (int location = 0; location < DriveGameMgr::LOCATION_NUM; ++location) BuildLocationRow(mgr, list, location);
    // Rows are placed in one go after the last has been added; a row added later would need
    // another call.
    kit::PlaceRows(list);
    // The caption is aligned right and ends at 110, and the sum is aligned left and starts at 122,
    // so the two read as one line whatever their lengths.
    mgr.ScoreSum =
        &kit::Label(box, "ScoreSum", {.at = {-70, -440}, .size = {360, 56}, .fontSize = 32, .align = Align::Right});
    mgr.ScoreSumV =
        &kit::Label(box, "ScoreSumV",
                    {.at = {192, -440}, .size = {140, 56}, .fontSize = 36, .color = theme::GOLD, .align = Align::Left});
}

void BuildStartPopup(DriveGameMgr& mgr) {
    const kit::DialogParts dialog = kit::Dialog(mgr.GetNode(), "_driveGameStartPopup", {.size = {620, 720}});
    Node& box = dialog.box;
    mgr._driveGameStartPopup = &dialog.node;
    mgr.image_location =
        &kit::Picture(box, "image_location", {.at = {0, 160}, .size = {540, 300}, .fit = Image::Fit::Cover});
    // The car comes after the location's picture and overlaps its lower right corner, as if parked
    // in front of it.
    mgr.image_car = &kit::Picture(box, "image_car", {.at = {170, 40}, .size = {210, 140}});
    mgr.txt_locationName =
        &kit::Label(box, "txt_locationName", {.at = {0, -50}, .size = {560, 64}, .fontSize = 40, .color = theme::GOLD});
    mgr.txt_carPopupQ_2 = &Question(box, "txt_carPopupQ_2", -115);
    std::tie(mgr._btn_driveStartYes, mgr._btn_driveStartNo) =
        Answers(dialog, "_btn_driveStartYes", "_btn_driveStartNo");
    mgr.txt_OK_2 = &kit::LabelOf(*mgr._btn_driveStartYes);
    mgr.txt_Again_2 = &kit::LabelOf(*mgr._btn_driveStartNo);
}

}  // namespace

void BuildDriveSelection(DriveGameMgr& mgr) {
    // The sprites have to be loaded before BuildLocationList, whose rows take their icons from
    // these arrays.
    for (int location = 0; location < DriveGameMgr::LOCATION_NUM; ++location) {
        mgr.LocaitonIconArr[location] = Sprite(Indexed("minigames/driving#location", location));
        mgr.MissionCardArr[location] = Sprite(Indexed("minigames/driving#mission", location));
        mgr.RoadArr[location] = Sprite(Indexed("minigames/driving#road", location));
    }
    BuildCarPopup(mgr);
    BuildLocationList(mgr);
    BuildStartPopup(mgr);
}

DriveGameMgr& BuildDriveGame(const DriveArea& area) {
    auto& mgr = area.DriveGame->Add<DriveGameMgr>();
    mgr._btn_carSelect = area.carSelect;
    BuildDriveSelection(mgr);
    DriveInGame& run = BuildDriveRun(*area.DriveGame, mgr);
    // SetButton works on the buttons stored during the build, so both calls wait until the
    // selection and the run are complete.
    mgr.SetButton();
    run.SetButton();
    return mgr;
}
