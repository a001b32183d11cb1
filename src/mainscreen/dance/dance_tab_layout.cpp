/*
 * Builds the dance page: a list with a row of three cards for each dancer and a last row for the
 * group dance. The builders return the nodes that the rows' logic needs, and these must be stored
 * in Alba_dance or Alba_GroupDance before SetButton or Refresh uses them. All the actions of a row
 * are built here, and the row's Refresh decides which are seen. The dance windows hang under the
 * popup manager's node, not under the page.
 */
#include "mainscreen/dance/dance_tab.h"
#include "mainscreen/stage/cast.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr float ROW_HEIGHT = 428;
// Three cards and two gaps of 12 make 3 * 212 + 24 = 660, the width of the group row's floor.
constexpr float CARD_WIDTH = 212;
constexpr Vec2 ACTION_SIZE{CARD_WIDTH, 66};
constexpr Color FLOOR_COLORS[Alba_dance::DANCE_COUNT] = {theme::SKY, Color::Hex(0xFFC9D6), theme::LILAC};

Node& BuildHeadedRow(Node& list, std::string name, const std::string& title) {
    Node& row = kit::Row(list, std::move(name), ROW_HEIGHT).node;
    kit::Label(row, "txt_AlbaName",
               {.at = {0, 184}, .size = {640, 44}, .text = "[ " + title + " ]", .color = theme::INK});
    return row;
}

/// A little dance floor that is the preview button. The dancers go on its face.
Button& BuildFloor(Node& parent, std::string name, float width, Color color) {
    auto& button = kit::Group(parent, std::move(name), {.at = {0, 62}, .size = {width, 192}}).Add<Button>();
    button.face = &kit::Panel(button.GetNode(), "face", {.size = {width, 192}, .color = color, .radius = 18}).GetNode();
    kit::Panel(*button.face, "floor",
               {.at = {0, -74}, .size = {width, 44}, .color = theme::WHITE.WithAlpha(0.4f), .radius = 18});
    kit::Picture(*button.face, "zoom", {.at = {width / 2 - 24, 72}, .size = {36, 36}, .art = "show/dance_floor#play"});
    return button;
}

Node& BuildLock(const Button& floor, std::string name) {
    // Mirrors the zoom picture: on a floor 212 wide the lock is at x -82 and the zoom at 82, both
    // 24 in from the edge.
    const Vec2 at{24 - floor.face->size.x / 2, 72};
    return kit::Picture(*floor.face, std::move(name), {.at = at, .size = {34, 34}, .art = theme::LOCK}).GetNode();
}

// Every action sits at the same spot, y -166, which works because Refresh shows no more than one
// of them per card or row.
Button& BuildAction(Node& parent, std::string name, std::string_view term, Tone tone) {
    return kit::Button(parent, std::move(name),
                       {.at = {0, -166}, .size = ACTION_SIZE, .term = term, .tone = tone, .fontSize = 26});
}

Node& BuildInUseMark(Node& card) {
    Node& mark = kit::Panel(card, "inUse", {.at = {0, -166}, .size = ACTION_SIZE, .color = theme::CREAM, .radius = 20})
                     .GetNode();
    kit::Label(mark, "txt",
               {.size = ACTION_SIZE - Vec2{20, 10}, .term = "DanceInUse", .fontSize = 26, .color = theme::VIOLET});
    return mark;
}

// The basic dance is tested first, so the kid's dance 0 gets the basic note, not the kid's.
std::string EffectText(int index, int num) {
    if (num == 0) return Tr("BasicDanceNote");
    if (index == DataAlbaDance::KID) return Tr("KidDanceNote");
    return Replace(Tr("DanceHavingEffect:"), "@", Tr("Alba", index));
}

Alba_dance::Card BuildCard(Node& row, int index, int num) {
    // Node names count from 1, dance numbers from 0: num 0 ends up at x -224, num 1 at 0 and num 2
    // at 224.
    Node& card = kit::Group(row, Indexed("m_Dance", num + 1), {.at = {(num - 1) * (CARD_WIDTH + 12), 0}});
    Button& floor = BuildFloor(card, "btn_preview", CARD_WIDTH, FLOOR_COLORS[num]);
    kit::Character(*floor.face, "dancer", {{0, -82}, 0.54f, DancerMachine(index)}).SetInt("Dance", num);
    kit::Label(card, "txt_DanceName",
               {.at = {0, -59},
                .size = {CARD_WIDTH, 46},
                .text = Alba_dance::GetNameOfBoughtDance(index, num),
                .fontSize = 23,
                .color = theme::INK,
                .wrap = true});
    kit::Label(card, "txt_effect",
               {.at = {0, -104},
                .size = {CARD_WIDTH, 48},
                .text = EffectText(index, num),
                .fontSize = 18,
                .color = theme::VIOLET,
                .wrap = true});
    // The order must follow Card's fields: preview, buy, apply, inUse, lock. Swapping two of the
    // same type still compiles and would wire the wrong button.
    return {&floor, &BuildAction(card, "btn_buy", "DanceBuy", Tone::Premium),
            &BuildAction(card, "btn_apply", "DanceApply", Tone::Primary), &BuildInUseMark(card),
            &BuildLock(floor, "image_lock")};
}

Alba_dance& BuildDancerRow(SceneMain_DanceSkin& tab, Node& list, int index) {
    Node& node = BuildHeadedRow(list, std::string(DataAlbaDance::Albadance_name[index]), Tr("Alba", index));
    auto& row = node.Add<Alba_dance>(tab, index);
    for (int num = 0; num < Alba_dance::DANCE_COUNT; ++num) row.cards[num] = BuildCard(node, index, num);
    return row;
}

Alba_GroupDance& BuildGroupRow(Node& list, Node& overlays) {
    Node& node = BuildHeadedRow(list, "groupDance", Tr("GroupDance"));
    auto& row = node.Add<Alba_GroupDance>();
    row.window = &BuildGroupDanceWindow(overlays);
    row.btn_Preview = &BuildFloor(node, "btn_Preview", 660, theme::VIOLET);
    // Dancers 8 to 12 stand 116 apart, from x -232 to 232, around the middle of the floor.
    for (int i = 0; i < 5; ++i) BuildGroupDancer(*row.btn_Preview->face, 8 + i, {116.f * (i - 2), -82}, 0.56f);
    row.img_Lock = &BuildLock(*row.btn_Preview, "img_Lock");
    kit::Label(node, "txt_effect",
               {.at = {0, -82},
                .size = {650, 84},
                .term = "GroupDanceInfo",
                .fontSize = 23,
                .color = theme::VIOLET,
                .wrap = true});
    row.btn_Buy = &BuildAction(node, "btn_Buy", "DanceBuy", Tone::Premium);
    row.btn_Apply = &BuildAction(node, "btn_Apply", "DanceApply", Tone::Primary);
    row.btn_CancelApplied = &BuildAction(node, "btn_CancelApplied", "DanceTakeOff", Tone::Danger);
    return row;
}

}  // namespace

SceneMain_DanceSkin& BuildDanceTab(Node& menuParent) {
    Node& overlays = PopupMgr::Instance().GetNode();
    Node& page = kit::Page(menuParent, "danceskin", theme::TOP_BAR_BOTTOM);
    auto& tab = page.Add<SceneMain_DanceSkin>();
    // Sets the tab's window and preview dancer, which each dancer's row reaches through the tab
    // when a card is clicked.
    BuildSkinWindow(tab, overlays);

    Node& list = kit::List(page, "scroll", {.size = page.size});
    kit::Label(list, "txt_title",
               {.size = {theme::ROW_WIDTH, 40}, .term = "DancePitch", .fontSize = 22, .color = theme::VIOLET});
    for (int i = 0; i < DataAlbaDance::ALBADANCE_COUNT; ++i) tab.rows.push_back(&BuildDancerRow(tab, list, i));
    tab.rows.push_back(&BuildGroupRow(list, overlays));
    // Placing comes last, when the title and all the rows are in the list.
    kit::PlaceRows(list);
    return tab;
}
