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
    Node& board =
        kit::Panel(academy.GetNode(), "board",
                   {.at = PICTURE_AT, .size = {620, 380}, .color = Color::Hex(0x2F5D4A), .radius = 28, .shown = false})
            .GetNode();
    kit::Panel(board, "ledge", {.at = {0, -196}, .size = {640, 24}, .color = Color::Hex(0xB98A5E), .radius = 12});
    board.Add<Animator>("ui#popIn");
    academy.board = &board;
    academy.contents.push_back(&board);
    academy.txt_question =
        &kit::Label(board, "txt_question", {.at = {0, 60}, .size = {560, 200}, .fontSize = 32, .wrap = true});
    academy.txt_answer = &kit::Label(
        board, "txt_answer", {.at = {0, -120}, .size = {560, 110}, .fontSize = 32, .color = theme::GOLD, .wrap = true});
}
