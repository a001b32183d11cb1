/*
 * Builds the account's node and the board screen, and connects the two. The profile is added
 * first, because AccountMgr takes it as its game services. When the profile raises `showBoard`,
 * the screen fills in its labels and goes on the popup stack.
 */
#include "platform/lang/languages.h"
#include "services/account/account_mgr.h"
#include "services/account/local_profile.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// The profile's own line on a board: a medal, its name and its best score.
struct BoardScreen {
    // These point into the dialog that was built, so a copy of the struct still works on the same
    // nodes.
    Node* node = nullptr;
    Text* board = nullptr;
    Text* score = nullptr;

    void Show(const std::string& boardId) {
        // The board's id is part of the term, so a new board needs a term of its own: the id "x"
        // looks up "Board_x".
        board->Set(Tr("Board_" + boardId));
        const auto best = LocalProfile::BestScore(boardId);
        // The dash stands for no report yet; a reported score of 0 shows as 0.
        score->Set(best ? std::to_string(*best) : "-");
        PopupMgr::Instance().AddPopup(*node);
    }
};

BoardScreen BuildBoardScreen(Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "leaderboard", {.size = {620, 600}, .title = "LeaderboardTitle"});
    // The two labels are still null here and must be set before the screen is returned, since Show
    // uses them untested.
    BoardScreen screen{.node = &dialog.node};
    screen.board =
        &kit::Label(dialog.box, "txt_board", {.at = {0, 170}, .size = {540, 56}, .fontSize = 32, .color = theme::GOLD});
    Node& line =
        kit::Panel(dialog.box, "profile", {.at = {0, 60}, .size = {560, 120}, .color = theme::CREAM}).GetNode();
    kit::Picture(line, "image_medal", {.at = {-220, 0}, .size = {84, 84}, .art = "icon/1f947"});
    kit::Label(
        line, "txt_name",
        {.at = {-20, 0}, .size = {300, 60}, .term = "LocalProfileName", .color = theme::INK, .align = Align::Left});
    screen.score =
        &kit::Label(line, "txt_score", {.at = {200, 0}, .size = {140, 60}, .fontSize = 40, .color = theme::VIOLET});
    kit::Label(dialog.box, "txt_note",
               {.at = {0, -70},
                .size = {540, 110},
                .term = "LeaderboardLocalNote",
                .fontSize = 24,
                .color = theme::LILAC,
                .wrap = true});
    kit::Closes(kit::DialogButton(dialog, "btn_closeBoard", 0, {.term = "Check"}));
    return screen;
}

}  // namespace

AccountMgr& BuildAccount(Node& overlays) {
    Node& node = overlays.AddChild("account");
    auto& profile = node.Add<LocalProfile>();
    auto& account = node.Add<AccountMgr>(profile);
    // The handler keeps its own copy of the screen, and is mutable because Show is not const.
    profile.showBoard.Add(
        profile, [screen = BuildBoardScreen(overlays)](const std::string& boardId) mutable { screen.Show(boardId); });
    return account;
}
