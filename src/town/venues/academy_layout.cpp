/*
 * Builds the academy's panel: three lesson buttons in a row and a chalkboard that stays hidden
 * until a lesson is chosen. The nodes made here are handed to the fields that the scene's own
 * methods use without checking them.
 */
#include "platform/widgets/text.h"
#include "town/venues/academy.h"
#include "town/venues/venue_layout.h"

void BuildTodayAcademy(SceneTown& town) {
    auto& academy = BuildVenuePanel<SceneTown_TodayAcademy>(town, eTOWN_MENU::todayAcademy);
    academy.btn_gag = &ControlButton(academy, "btn_gag", -228, {.term = "AcademyGag", .icon = "icon/1f606"});
    academy.btn_wiseSaying = &ControlButton(academy, "btn_wiseSaying", 0,
                                            {.term = "AcademyWiseSaying", .icon = "icon/1f4dc", .tone = Tone::Premium});
    academy.btn_conversation =
        &ControlButton(academy, "btn_conversation", 228, {.term = "AcademyConversation", .icon = "icon/1f4ac"});
    // The board hangs on the wall above whoever speaks, with its chalk ledge beneath.
    const Vec2 size = stage::PICTURE_SIZE - Vec2{20, 16};
    Node& board = kit::Panel(academy.GetNode(), "board",
                             {.at = stage::PICTURE_AT + Vec2{0, 8},
                              .size = size,
                              .color = Color::Hex(0x2F5D4A),
                              .radius = 24,
                              .shown = false})
                      .GetNode();
    // The ledge's centre lies 4 below the board's lower edge, so with a height of 18 it reaches 5
    // up over the board and 13 beneath it. It sticks out 8 on either side.
    kit::Panel(board, "ledge",
               {.at = {0, -size.y / 2 - 4}, .size = {size.x + 16, 18}, .color = Color::Hex(0xB98A5E), .radius = 9});
    board.Add<Animator>("ui#popIn");
    academy.board = &board;
    academy.contents.push_back(&board);
    // The question spans -39 to 111 in height and the answer -118 to -46, which leaves 7 between
    // them when both are full.
    academy.txt_question = &kit::Label(
        board, "txt_question", {.at = {0, 36}, .size = {600, 150}, .fontSize = 30, .wrap = true, .balance = true});
    academy.txt_answer = &kit::Label(
        board, "txt_answer",
        {.at = {0, -82}, .size = {600, 72}, .fontSize = 28, .color = theme::GOLD, .wrap = true, .balance = true});
}
