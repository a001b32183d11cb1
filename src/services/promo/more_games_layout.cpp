/*
 * Builds the dialog of other games from the settings: an introduction, a button row for each entry
 * that has a page, and a last button for one further game. Each row's GameButton is read from its
 * entry, given its two labels and moved into the popup, which owns it from then on. The list is
 * laid out at the end, and the dialog's height follows from it.
 */
#include <algorithm>

#include "platform/device/settings.h"
#include "platform/widgets/placement.h"
#include "services/promo/more_games.h"
#include "ui/kit/kit.h"

namespace {

constexpr float WIDTH = 620;
constexpr float TITLE_ROOM = 100;
constexpr Vec2 ROW{560, 132};

// The index is the entry's place in the settings and selects its stored mark, so reordering that
// list would hand one game's mark to another. A negative mana amount counts as zero.
GameButton ReadEntry(const Json& entry, int index) {
    return {._isSkip = entry["skip"].Bool(),
            ._gameID_AOS = entry["id"].String(),
            ._myIndex = index,
            ._manaCnt = std::max(entry["mana"].Int(), 0)};
}

/// What a visit brings: mana while unopened, and then only the game.
void BuildVisitLabels(Node& face, GameButton& game) {
    // Both panels take the same spot on the row, and SetButton later shows one and hides the
    // other.
    Node& mana = kit::Panel(face, "txt_getMana", {.at = {208, 0}, .size = {112, 84}, .color = theme::PLUM}).GetNode();
    kit::Picture(mana, "icon", {.at = {0, 16}, .size = {40, 40}, .art = theme::MANA});
    kit::Label(mana, "txt",
               {.at = {0, -22},
                .size = {104, 34},
                .text = "+" + std::to_string(game._manaCnt),
                .fontSize = 26,
                .color = theme::GOLD});
    game._getManaText = &mana;
    Node& go = kit::Panel(face, "txt_goToGame", {.at = {208, 0}, .size = {112, 84}, .color = theme::MINT}).GetNode();
    kit::Label(go, "txt", {.size = {104, 76}, .term = "GoToGame", .fontSize = 24, .color = theme::INK, .wrap = true});
    game._goToGameButton = &go;
}

/// The whole row is the button: the game's picture, its name and kind, and what a visit brings.
void BuildEntry(MoreGamesPopup& popup, Node& list, const Json& entry, GameButton game) {
    // The place this game will take in the popup's vector. The handler captures it rather than a
    // pointer, because the vector may move its elements as it grows. It can differ from _myIndex:
    // if entry 0 has no page, entry 1 sits at position 0 and still uses mark 1.
    const int position = static_cast<int>(popup.gameButtons.size());
    auto& button = kit::Button(list, Indexed("game_", game._myIndex), {.size = ROW, .tone = Tone::Plain});
    button.onClick.Add(popup, [&popup, position] { popup.OnClickGameButton(position); });
    Node& face = *button.face;
    kit::Portrait(face, "image_game", {.at = {-212, 0}, .size = {104, 104}, .art = entry["picture"].String()});
    kit::Label(face, "txt_name",
               {.at = {-2, 24},
                .size = {296, 48},
                .term = entry["name"].String(),
                .fontSize = 30,
                .color = theme::INK,
                .align = Align::Left});
    kit::Label(face, "txt_about",
               {.at = {-2, -22},
                .size = {296, 52},
                .term = entry["about"].String(),
                .fontSize = 22,
                .color = theme::VIOLET,
                .align = Align::Left,
                .wrap = true});

    // Must come before the move below, since it stores the two label nodes in the game.
    BuildVisitLabels(face, game);
    popup.gameButtons.push_back(std::move(game));
}

}  // namespace

MoreGamesPopup& BuildMoreGamesPopup(Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "moreGamesPopup", {.size = {WIDTH, 600}, .title = "MoreGames"});
    auto& popup = dialog.node.Add<MoreGamesPopup>();
    Node& content = kit::Group(dialog.box, "content", {.at = {0, -TITLE_ROOM}, .size = {WIDTH, 0}});
    // Hung by the middle of its top edge, so the list grows downwards from beneath the title.
    content.anchor = content.pivot = {0.5f, 1};

    kit::Label(content, "txt_info",
               {.size = {ROW.x, 72}, .term = "MoreGamesInfo", .fontSize = 24, .color = theme::LILAC, .wrap = true});
    const auto& entries = Settings::Get("moreGames").Items();
    // Entries past the seventh are left out. The index also advances over entries without a page,
    // which keeps the marks of the others in place.
    for (int i = 0; i < std::min<int>(entries.size(), MoreGamesPopup::MARKS); ++i) {
        GameButton game = ReadEntry(entries[i], i);
        if (!game.Page().empty()) BuildEntry(popup, content, entries[i], std::move(game));
    }
    kit::Button(content, "btn_goToThornvaleGame",
                {.size = {ROW.x, 84},
                 .term = "OtherGame",
                 .icon = "icon/1f3b2",
                 .tone = Tone::Info,
                 .shown = !Settings::Text("otherGameUrl").empty()})
        .onClick.Add(popup, MoreGamesPopup::OnClickGoToThornvaleGame);
    PlaceInList(content, 14, 4);
    // Comes after PlaceInList, because the content starts with a height of zero.
    kit::SetDialogHeight(dialog, TITLE_ROOM + content.size.y + 30);
    return popup;
}
