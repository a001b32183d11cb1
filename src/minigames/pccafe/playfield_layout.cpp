/*
 * Builds the frame that a cafe game is played in: a table, an empty group for the game's parts and
 * a start card with the rules. The whole is made hidden, and the game's CreateGame shows it.
 */
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"

PlayfieldParts BuildPlayfield(Node& panel, std::string name, std::string_view howTo, Sprite picture, Sprite field) {
    Node& node = kit::Group(panel, std::move(name), {.size = CANVAS, .shown = false});
    kit::Picture(node, "table", {.at = PLAYFIELD_AT, .size = PLAYFIELD_SIZE, .art = field}).GetNode().hittable = true;
    Node& game = kit::Group(node, "game", {.size = CANVAS});
    ::Button& start =
        kit::Button(node, "btn_start", {.at = {0, -300}, .size = {300, 110}, .term = "MiniGameStart", .fontSize = 36});
    // The rules hang from the start button, so hiding the button, as ShowStartCard's press does,
    // clears the rules away too.
    Node& rules = kit::Group(start.GetNode(), "rules", {.at = {0, 400}, .size = {600, 520}});
    kit::Panel(rules, "card", {.size = {600, 520}, .color = theme::CREAM, .radius = 32});
    kit::Picture(rules, "picture", {.at = {0, 96}, .size = {340, 260}, .art = picture})
        .GetNode()
        .Add<Animator>("ui#breathe");
    kit::Label(rules, "txt_howTo",
               {.at = {0, -150}, .size = {540, 180}, .term = howTo, .fontSize = 30, .color = theme::INK, .wrap = true});
    return {node, game, start};
}
