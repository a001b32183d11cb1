/*
 * Builds the two dance windows, each with its own check, from one common builder; a Names table
 * tells their nodes apart. The skin window gets one dancer, whose animator ChangePreview switches
 * to the dancer asked for. The group window gets seven fixed dancers. Both carry the buy buttons
 * and the preview note, and DanceWindow::Open shows one or the other.
 */
#include "mainscreen/dance/dance_tab.h"
#include "mainscreen/stage/cast.h"
#include "ui/kit/kit.h"

namespace {

/// The nodes of one window and its check.
struct Names {
    const char* window;
    const char* close;
    const char* note;
    const char* withMana;
    const char* withGoldMana;
    const char* check;
    const char* question;
    const char* yes;
    const char* no;
};

// Filled by position, so the strings must keep the order of the fields in Names; all are const
// char*, and a swap would go unnoticed by the compiler.
constexpr Names SKIN{"dancePreviewPopup",    "btn_CloseDanceBuyWin",     "txt_preview",
                     "btn_DanceBuyWithMana", "btn_DanceBuyWithGoldMana", "danceCheckBoughtPopup",
                     "txt_DanceBuyWithMana", "btn_CheckBuyYes",          "btn_CheckBuyNo"};
constexpr Names GROUP{"groupdancePreviewPopup",    "btn_CloseGroupDanceBuyWin",     "txt_groupDancepreview",
                      "btn_GroupDanceBuyWithMana", "btn_GroupDanceBuyWithGoldMana", "groupdanceCheckBoughtPopup",
                      "txt_GroupDanceBuyWithMana", "btn_CheckBuyGroupDanceYes",     "btn_CheckBuyGroupDanceNo"};

// Bundles references, so a caller can add dancers to the stage of the window it gets.
struct WindowParts {
    DanceWindow& window;
    Node& stage;
};

BasePopup& BuildCheck(Node& overlays, const Names& names) {
    const auto dialog = kit::Dialog(overlays, names.check, {.size = {580, 440}, .icon = theme::MANA});
    auto& check = dialog.node.Add<BasePopup>();
    check.image = dialog.icon;
    check.txt = &kit::DialogText(dialog, names.question);
    // The click handler stays the same for every purchase; Ask gives the check a new action with
    // SetOnTouchYes each time.
    kit::DialogButton(dialog, names.yes, -1, {.term = "Yes"}).onClick.Add(check, [&check] { check.Confirm(); });
    kit::Closes(kit::DialogButton(dialog, names.no, 1, {.term = "No", .tone = Tone::Danger}));
    return check;
}

WindowParts BuildWindow(Node& overlays, const Names& names, ManaPrice mana, ManaPrice goldMana) {
    const auto dialog = kit::Dialog(overlays, names.window, {.size = {660, 760}, .title = "DanceSkin"});
    dialog.box.FindBeneath("btn_close")->name = names.close;
    auto& window = dialog.node.Add<DanceWindow>(mana, goldMana);
    window.txt_name = dialog.title;
    window.check = &BuildCheck(overlays, names);

    // The terms hold the skin prices, so for the group dance "50" becomes "500" here and "5"
    // becomes "50" on the other button.
    window.btn_buyWithMana =
        &kit::DialogButton(dialog, names.withMana, -1,
                           {.text = Replace(Tr("PurchaseWithMana50"), "50", std::to_string(mana.amount)),
                            .icon = mana.Icon(),
                            .fontSize = 27});
    window.btn_buyWithGoldMana =
        &kit::DialogButton(dialog, names.withGoldMana, 1,
                           {.text = Replace(Tr("PurchaseWithGMana5"), "5", std::to_string(goldMana.amount)),
                            .icon = goldMana.Icon(),
                            .tone = Tone::Info,
                            .fontSize = 27});

    Text& note =
        kit::Label(dialog.box, names.note, {.at = {0, -294}, .size = {560, 60}, .fontSize = 32, .color = theme::LILAC});
    note.GetNode().Add<PreviewText>().m_Text = &note;
    window.txt_preview = &note.GetNode();
    return {window,
            kit::Picture(dialog.box, "stage", {.at = {0, 28}, .size = {600, 480}, .art = "show/dance_floor#stage"})
                .GetNode()};
}

}  // namespace

void BuildSkinWindow(SceneMain_DanceSkin& tab, Node& overlays) {
    const auto [window, stage] = BuildWindow(overlays, SKIN, tab.SKIN_MANA, tab.SKIN_GOLD_MANA);
    window.txt_name->GetNode().name = "txt_NameOfBoughtDance";
    // Machine 0 is only a start; ChangePreview sets the right one before the window opens.
    Animator& dancer =
        kit::Character(stage, "alba_dance_preview", {.at = {0, -176}, .scale = 1.2f, .machine = DancerMachine(0)});
    tab.dancePreviewPopup = &window;
    tab.alba_dance_preview = &dancer.GetNode().Add<Alba_dance_preview>();
    tab.alba_dance_preview->m_Animator = &dancer;
}

DanceWindow& BuildGroupDanceWindow(Node& overlays) {
    const auto [window, stage] =
        BuildWindow(overlays, GROUP, SceneMain_DanceSkin::GROUP_MANA, SceneMain_DanceSkin::GROUP_GOLD_MANA);
    // Dancers 4 to 7, at x -195 to 195, stand higher and smaller than the three at -140, 0 and
    // 140, which makes them read as the back row.
    for (int i = 0; i < 4; ++i) BuildGroupDancer(stage, 4 + i, {-195.f + 130 * i, -110}, 0.66f);
    for (int i = 0; i < 3; ++i) BuildGroupDancer(stage, i, {-140.f + 140 * i, -212}, 0.72f);
    return window;
}

void BuildGroupDancer(Node& parent, int index, Vec2 at, float scale) {
    kit::Character(parent, "dancer", {at, scale, DancerMachine(index)}).SetBool("GroupDance", true);
}
