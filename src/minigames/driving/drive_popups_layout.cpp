/*
 * Builds the continue offer, the failure popup and the cleared-mission popup of a run, and stores
 * the parts the run works with in the pointer fields of DriveInGame. Those fields are null until
 * BuildRunPopups has gone through its three builders. No button gets its handler here;
 * BuildDriveGame calls the run's SetButton once the whole tree stands. Titles and messages are
 * made without a term, so their words have to be set from outside before a popup is of use.
 */
#include "minigames/driving/drive_in_game.h"
#include "minigames/driving/driving_layout.h"
#include "ui/kit/kit.h"

namespace {

// The same gold heading serves all three popups; only the height differs, because each box has its
// own size.
Text& Title(Node& box, std::string name, float y) {
    return kit::Label(box, std::move(name), {.at = {0, y}, .size = {500, 70}, .fontSize = 44, .color = theme::GOLD});
}

/// A coin and its count, side by side.
Node& CoinCount(Node& box, std::string name, float y, Text*& count) {
    // The caller's pointer is filled through `count`, while the returned group lets a caller treat
    // the picture and the number as one node. BuildFail needs only the number and drops the group.
    Node& node = kit::Group(box, std::move(name), {.at = {0, y}, .size = {300, 80}});
    kit::Picture(node, "image_coin", {.at = {-60, 0}, .size = {70, 70}, .art = "minigames/driving#coin"});
    count = &kit::Label(node, "txt_coins", {.at = {50, 0}, .size = {140, 70}, .fontSize = 48, .align = Align::Left});
    return node;
}

void BuildContinue(Node& panel, DriveInGame& run) {
    const kit::DialogParts dialog = kit::Dialog(panel, "_InGamePopup", {.size = {600, 640}});
    Node& box = dialog.box;
    run._InGamePopup = &dialog.node;
    run._InGamePopupTitle = &Title(box, "_InGamePopupTitle", 250);
    run._InGamePopupHeart = &kit::Picture(box, "_InGamePopupHeart",
                                          {.at = {-90, 110}, .size = {130, 120}, .art = "minigames/driving#heart"})
                                 .GetNode();
    // The radius of 65 is half the side of 130, which rounds the panel into a circle, so the two
    // numbers must change together.
    Node& circle = kit::Panel(box, "_InGamePopupCircle",
                              {.at = {90, 110}, .size = {130, 130}, .color = theme::CORAL, .radius = 65})
                       .GetNode();
    run._InGamePopupCircle = &circle;
    run._ContinuousCountText = &kit::Label(circle, "_ContinuousCountText", {.size = {120, 110}, .fontSize = 72});
    run._InGamePopupText =
        &kit::Label(box, "_InGamePopupText", {.at = {0, -30}, .size = {520, 100}, .fontSize = 32, .wrap = true});
    // A pair of buttons takes the slots -1 and 1; the popups with a single button use slot 0.
    run.btn_ContinueWithMana = &kit::DialogButton(
        dialog, "btn_ContinueWithMana", -1, {.term = "DriveContinueMana", .icon = theme::MANA, .tone = Tone::Premium});
    run.btn_ContinueWithAds = &kit::DialogButton(dialog, "btn_ContinueWithAds", 1,
                                                 {.term = "DriveContinueAd", .icon = theme::AD, .tone = Tone::Info});

    // Over the buttons only, so the countdown stays in sight.
    Node& lack =
        kit::Panel(
            box, "m_LackMana",
            {.at = {0, -150}, .size = {560, 320}, .color = theme::INK, .radius = 32, .blocks = true, .shown = false})
            .GetNode();
    // Centred at -150 and 320 high, the panel ends at 10, while the circle centred at 110 reaches
    // down to 45, so the two do not meet.
    run.m_LackMana = &lack;
    kit::Picture(lack, "image_mana", {.at = {-180, 70}, .size = {90, 90}, .art = theme::MANA});
    kit::Label(lack, "txt_lackMana",
               {.at = {50, 70}, .size = {360, 100}, .term = "MsgLackOfMana", .fontSize = 30, .wrap = true});
    run.btn_CloseLackMana =
        &kit::Button(lack, "btn_CloseLackMana", {.at = {0, -80}, .size = {240, 90}, .term = "Check"});
}

void BuildFail(Node& panel, DriveInGame& run) {
    const kit::DialogParts dialog =
        kit::Dialog(panel, "_FailPopup", {.size = {580, 560}, .icon = "minigames/driving#explosion"});
    run._FailPopup = &dialog.node;
    run._FailTitle = &Title(dialog.box, "_FailTitle", 120);
    run._FailPopupText = &kit::Label(dialog.box, "_FailPopupText",
                                     {.at = {0, 40}, .size = {500, 60}, .fontSize = 32, .color = theme::LILAC});
    CoinCount(dialog.box, "coins", -50, run._FailCoinText);
    run.btn_FailCheck = &kit::DialogButton(dialog, "btn_FailCheck", 0, {.term = "Check"});
    // The label inside the button is kept as well, so its words can be changed after the build.
    run.txt_FailCheck = &kit::LabelOf(*run.btn_FailCheck);
}

void BuildMissionClear(Node& panel, DriveInGame& run) {
    const kit::DialogParts dialog = kit::Dialog(panel, "_MissionClearPopup", {.size = {620, 860}});
    Node& box = dialog.box;
    run._MissionClearPopup = &dialog.node;
    run._MissionClearTitle = &Title(box, "_MissionClearTitle", 370);
    // No art is given, so the picture has to be set before the popup is shown.
    run._LocaitonImg = &kit::Picture(box, "_LocaitonImg", {.at = {0, 130}, .size = {540, 380}});
    run._MissionClearText = &kit::Label(box, "_MissionClearText",
                                        {.at = {0, -110}, .size = {520, 56}, .fontSize = 32, .color = theme::LILAC});
    run._InGameCoin_2 = &CoinCount(box, "_InGameCoin_2", -190, run._InGameCoinText_2);
    run.btn_MissionClearCheck = &kit::DialogButton(dialog, "btn_MissionClearCheck", 0, {.term = "Check"});
    run.txt_Check = &kit::LabelOf(*run.btn_MissionClearCheck);
}

}  // namespace

// BuildDriveRun calls this last, which puts the popups after the road and both bars among the
// panel's children.
void BuildRunPopups(Node& panel, DriveInGame& run) {
    BuildContinue(panel, run);
    BuildFail(panel, run);
    BuildMissionClear(panel, run);
}
