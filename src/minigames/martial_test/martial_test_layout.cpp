/*
 * Builds the node tree of the belt test and returns its component with the sprites, widgets and
 * boards it works with already filled in. The playfield, the boards and the restart and leave
 * buttons start hidden. Labels made without a term are left for the game to write. The order of
 * the calls matters, since what is made later lies in front: backdrop, strike line, fighter,
 * boards, then writing and buttons.
 */
#include "minigames/martial_test/martial_test_layout.h"

#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace {

constexpr int POOL_SIZE = 5;
/// The strike zone of a board, a little wider than it looks, so that a strike that grazes its edge still lands.
constexpr float TARGET_WIDTH = 110;
constexpr Vec2 BOARD_SIZE{170, 102};
constexpr float LANE_Y = 30;
constexpr float BUTTON_Y = -184;
constexpr Vec2 BUTTON_SIZE{212, 112};
/// The width of the writing on the wall's board.
constexpr Vec2 BOARD_TEXT{372, 0};

// The node is as wide as the strike zone and as tall as a board is long, because the picture
// inside is turned by 90 degrees. A board of 170 by 102 then takes up 102 across and 170 up, and
// the zone of 110 reaches 4 past it on each side.
Target& BuildTarget(Node& pool, int index) {
    Node& node = kit::Group(pool, Indexed("target", index), {.size = {TARGET_WIDTH, BOARD_SIZE.x}, .shown = false});
    auto& target = node.Add<Target>();
    target.width = TARGET_WIDTH;
    // The boards stand on end, so that they cross the line edge first.
    Node& whole = kit::Picture(node, "whole", {.size = BOARD_SIZE, .art = "minigames/gym#board"}).GetNode();
    whole.pose.rotation = 90;
    // Must stay the second child, since a target takes child 0 as its whole board and child 1 as
    // its broken one.
    Node& broken = kit::Group(node, "broken", {.size = node.size, .shown = false});
    kit::Picture(broken, "left", {.size = BOARD_SIZE, .art = "minigames/gym#boardL"});
    kit::Picture(broken, "right", {.size = BOARD_SIZE, .art = "minigames/gym#boardR"});
    // The halves part as the board shows broken.
    broken.Add<Animator>("gym#broken");
    return target;
}

// The card is one large button, and all it shows hangs on the button's face. The title, the belt
// and the goal get no term or art here because they change with the level; the other two labels
// carry fixed terms.
void BuildStartCard(MartialTest& game, Node& node) {
    game.btn_gameStart = &kit::Button(node, "btn_gameStart", {.at = {0, 96}, .size = {580, 440}, .tone = Tone::Plain});
    Node& face = *game.btn_gameStart->face;
    game.txt_title =
        &kit::Label(face, "txt_title", {.at = {0, 160}, .size = {520, 70}, .fontSize = 40, .color = theme::INK});
    game.image_belt = &kit::Picture(face, "image_belt", {.at = {0, 66}, .size = {200, 140}});
    game.txt_infoGoal =
        &kit::Label(face, "txt_infoGoal", {.at = {0, -26}, .size = {520, 50}, .fontSize = 34, .color = theme::VIOLET});
    kit::Label(face, "txt_howTo",
               {.at = {0, -110},
                .size = {520, 110},
                .term = "MartialHowTo",
                .fontSize = 26,
                .color = theme::INK,
                .wrap = true});
    kit::Label(
        face, "txt_tapToStart",
        {.at = {0, -190}, .size = {520, 44}, .term = "MartialTapToStart", .fontSize = 30, .color = theme::CORAL});
}

// Overwrites the place, size, font size and visibility in the spec, so a caller only chooses the
// term, icon and tone. At x -228, 0 and 228, buttons 212 wide leave gaps of 16.
Button& GameButton(Node& node, std::string name, float x, kit::ButtonSpec spec) {
    spec.at = {x, BUTTON_Y};
    spec.size = BUTTON_SIZE;
    spec.fontSize = 26;
    spec.shown = false;
    return kit::Button(node, std::move(name), spec);
}

}  // namespace

MartialTest& BuildMartialTest(Node& parent) {
    Node& node = kit::Group(parent, "martialTest", {.size = CANVAS, .shown = false});
    auto& game = node.Add<MartialTest>();
    kit::Picture(node, "image_dojo", {.size = CANVAS, .art = "minigames/gym#dojo", .fit = Image::Fit::Cover});
    for (int belt = 0; belt < MartialTest::BELTS; ++belt)
        game.beltSpriteArr[belt] = Sprite(Indexed("minigames/gym#belt", belt));
    game.failSprite = "minigames/gym_fail";

    // Shares its centre and width with the strike rule: 160 with 55 on either side marks x 105 to
    // 215.
    Image& line = kit::Panel(node, "image_strikeLine",
                             {.at = {MartialTest::clearPointX, LANE_Y},
                              .size = {TARGET_WIDTH, 230},
                              .color = {1, 0.76f, 0.2f, 0.35f},
                              .radius = 20});
    // The line is only a marking, so touches must not stop at it.
    line.GetNode().hittable = false;
    // The boards pass in front of him, so that a break shows whole.
    game.characterAnim = &kit::Character(node, "image_character", {.at = {262, -118}, .machine = "gym#fighter"});
    game.character = &game.characterAnim->GetNode();
    // Mirrors him left to right; the belt is his child, so it is mirrored and moves along with
    // him.
    game.character->scale.x = -1;
    game.image_characterBelt = &kit::Picture(*game.character, "image_belt", {.at = {0, -48}, .size = {96, 66}});

    // The pool sits at x 0, so a board's x inside it is also its x on the playfield and compares
    // directly with clearPointX.
    game.targetPool = &kit::Group(node, "targetPool", {.at = {0, LANE_Y}});
    for (int i = 0; i < POOL_SIZE; ++i) game.targetArr.push_back(&BuildTarget(*game.targetPool, i));

    // The goal, the count and the success are written on the board that hangs on the wall, not on the wall's art.
    game.txt_goalScore =
        &kit::Label(node, "txt_goalScore",
                    {.at = {0, 404}, .size = BOARD_TEXT + Vec2{0, 50}, .fontSize = 34, .color = theme::LILAC});
    game.txt_score = &kit::Label(
        node, "txt_score", {.at = {0, 322}, .size = BOARD_TEXT + Vec2{0, 96}, .fontSize = 72, .color = theme::GOLD});
    game.txt_success = &kit::Label(node, "txt_success",
                                   {.at = {0, 246},
                                    .size = BOARD_TEXT + Vec2{0, 72},
                                    .term = "MartialSuccess",
                                    .fontSize = 52,
                                    .color = theme::MINT});
    BuildStartCard(game, node);
    game.btn_restartWithMana = &GameButton(node, "btn_restartWithMana", -228,
                                           {.term = "MartialRetryMana", .icon = theme::MANA, .tone = Tone::Premium});
    game.btn_restartWithAds =
        &GameButton(node, "btn_restartWithAds", 0, {.term = "MartialRetryAd", .tone = Tone::Info});
    game.btn_gameExit = &GameButton(node, "btn_gameExit", 228, {.term = "MartialLeave", .tone = Tone::Dark});
    return game;
}
