/*
 * Builds the main screen's bottom bar from a table, one equal slot per entry. The panels are built
 * and their pointers stored in the bar before the buttons are made, because the option button's
 * badge is registered through bar.option.
 */
#include "collections/attendance/attendance_record.h"
#include "collections/cards/card.h"
#include "collections/quests/quest.h"
#include "mainscreen/stage/change_position.h"
#include "services/promo/more_games.h"
#include "ui/bottom_bar.h"
#include "ui/kit/kit.h"
#include "ui/option/option.h"

namespace {

struct Entry {
    const char* name;
    const char* term;
    const char* icon;
    void (BottomBar::*onClick)();
};

// The order here is the order on screen from left to right, and the slot width follows from the
// number of entries.
constexpr Entry ENTRIES[] = {
    {"btn_card", "Card", "icon/1f3b4", &BottomBar::OnClickCard},
    {"btn_quest", "Quest", "rewards/medals#2", &BottomBar::OnClickQuest},
    {"btn_house", "House", "icon/1f3e1", &BottomBar::OnClickHouse},
    {"btn_attendanceRecord", "Attendance", "rewards/attendance#calendar", &BottomBar::OnClickAttendanceRecord},
    {"btn_move", "MoveCharacters", "ui/icons#move", &BottomBar::OnClickChangePos},
    {"btn_option", "Option", "ui/icons#settings", &BottomBar::OnClickOption},
};

}  // namespace

BottomBar& BuildBottomBar(Node& parent, Node& overlays) {
    ChangePosition& changePos = BuildChangePosition(parent);
    QuestController& quest = BuildQuestPanel(parent);
    Card& card = BuildCardAlbum(parent);

    Node& node = kit::Group(parent, "bottomBar", kit::Band(theme::BOTTOM_BAR_TOP, -CANVAS.y / 2));
    node.hittable = true;
    // Being 32 taller and 16 lower keeps the plate's top edge level with the bar and puts its
    // bottom edge 32 further down, which takes the lower round corners out of the bar.
    kit::Panel(node, "plate", {.at = {0, -16}, .size = node.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    auto& bar = node.Add<BottomBar>();
    bar.changePos = &changePos;
    bar.card = &card;
    bar.option = &BuildOption(overlays);
    bar.quest = &quest;
    bar.attendanceRecord = &BuildAttendanceRecord(overlays);

    const float width = CANVAS.x / std::size(ENTRIES);
    // The centre of the first slot: on a canvas 720 wide, six slots of 120 start at -300 and end
    // at 300.
    float x = (width - CANVAS.x) / 2;
    for (const Entry& entry : ENTRIES) {
        auto& button = kit::FlatButton(
            node, entry.name,
            {.at = {x, -2}, .size = {width, 100}, .term = entry.term, .icon = entry.icon, .fontSize = 22});
        // Capturing entry by reference holds because it refers to an element of ENTRIES, which
        // outlives the loop.
        button.onClick.Add(bar, [&bar, &entry] { (bar.*entry.onClick)(); });
        if (entry.onClick == &BottomBar::OnClickQuest) bar.image_new = &kit::Badge(*button.face, "image_new", {32, 32});
        if (entry.onClick == &BottomBar::OnClickOption) {
            bar.option->moreGamesPopup->markImages.push_back(&kit::Badge(*button.face, "mark_moreGames", {32, 32}));
        }
        x += width;
    }
    return bar;
}
