/*
 * Builds the runner's node tree and hands its parts to the `RunningGame` component through that
 * component's pointers. The backdrop, texts and buttons are plain widgets, while the track is a
 * physics world of its own with the ground, the hurdles and the figure in it. Hurdles and figure
 * both have their origin at their feet and stand at GROUND_Y, which the hit test relies on. `Init`
 * must run after this, as it reaches through the pointers set here.
 */
#include "minigames/runner/running_game_layout.h"

#include <array>

#include "platform/physics/physics.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace {

/// Pellwick is about two metres tall.
constexpr float UNITS_PER_METRE = 100;
/// Strong enough that a jump is over in about three quarters of a second, so that it takes timing.
constexpr Vec2 GRAVITY{0, -3000};
/// Where feet and hurdles stand: the middle of the path.
constexpr float GROUND_Y = -222;
constexpr float PATH_Y = -286;
constexpr float FIGURE_SCALE = 0.85f;
constexpr float FIGURE_X = -200;
/// In the figure's own space, before its scale.
constexpr Vec2 FIGURE_BOX{90, 230};
constexpr Vec2 HURDLE_SIZE{96, 96};
// One hurdle is built per entry, so the length of this list is the size of the pool and the most
// the course can hold at once. `SpawnHurdle` takes the first hidden one, so the order here decides
// which kinds come first.
constexpr std::array HURDLE_KINDS{"cone", "bush", "log", "crate", "bucket", "cone", "log"};
constexpr float BUTTON_Y = -440;

void BuildTrack(RunningGame& game, Node& node) {
    Node& track = kit::Group(node, "track", {.size = CANVAS});
    track.Add<PhysicsWorld>(UNITS_PER_METRE, GRAVITY);
    // The centre lies half the height below GROUND_Y, at -272, which puts the top edge at -222,
    // level with the feet.
    Node& ground = kit::Group(track, "groundBody", {.at = {0, GROUND_Y - 50}, .size = {1600, 100}});
    ground.Add<Body>(BodySpec{.kind = BodySpec::Kind::Static, .shapes = {BoxShape{ground.size, {}}}});

    game.hurdlePoolParent = &kit::Group(track, "hurdlePool", {.at = {0, GROUND_Y}});
    for (size_t i = 0; i < HURDLE_KINDS.size(); ++i) {
        // Hurdles get no body, so physics lets the figure pass through them; a hit is found by
        // `RunningGame::Touches` alone.
        Image& hurdle = kit::Picture(*game.hurdlePoolParent, Indexed("hurdle", static_cast<int>(i)),
                                     {.size = HURDLE_SIZE, .art = std::string("minigames/runner#") + HURDLE_KINDS[i]});
        // With the pivot at the bottom middle a hurdle's position is its foot, so a y of 0 in the
        // pool stands on the ground.
        hurdle.GetNode().pivot = {0.5f, 0};
    }

    game.characterAnim = &kit::Character(
        track, "image_character", {.at = {FIGURE_X, GROUND_Y}, .scale = FIGURE_SCALE, .machine = "runner#runner"});
    game.character = &game.characterAnim->GetNode();
    // Raised by half its height, the box spans 0 to 230 above the node's origin, which keeps that
    // origin at his feet. The fixed rotation keeps him upright when he lands.
    game.rigidBody = &game.character->Add<Body>(
        BodySpec{.shapes = {BoxShape{FIGURE_BOX, {0, FIGURE_BOX.y / 2}}}, .friction = 0, .fixedRotation = true});
}

void BuildTexts(RunningGame& game, Node& node) {
    game.txt_score = &kit::Label(
        node, "txt_score", {.at = {0, 400}, .size = {600, 100}, .fontSize = 72, .color = theme::GOLD, .outline = 5});
    game.txt_bestScore =
        &kit::Label(node, "txt_bestScore", {.at = {0, 320}, .size = {600, 56}, .fontSize = 36, .outline = 3});
    game.txt_newBest = &kit::Label(node, "txt_newBest",
                                   {.at = {0, 250},
                                    .size = {600, 70},
                                    .term = "RunnerNewBest",
                                    .fontSize = 48,
                                    .color = theme::MINT,
                                    .outline = 5,
                                    .shown = false});
}

void BuildStartCard(RunningGame& game, Node& node) {
    // The whole card is the start button, with the title and the instructions laid on its face.
    game.btn_gameStart = &kit::Button(node, "btn_gameStart", {.at = {0, 150}, .size = {560, 260}, .tone = Tone::Plain});
    Node& face = *game.btn_gameStart->face;
    kit::Label(face, "txt_title",
               {.at = {0, 84}, .size = {500, 60}, .term = "RunnerName", .fontSize = 42, .color = theme::INK});
    kit::Label(
        face, "txt_howTo",
        {.at = {0, 0}, .size = {500, 110}, .term = "RunnerHowTo", .fontSize = 26, .color = theme::INK, .wrap = true});
    kit::Label(face, "txt_tapToStart",
               {.at = {0, -88}, .size = {500, 44}, .term = "RunnerTapToStart", .fontSize = 30, .color = theme::CORAL});
}

}  // namespace

RunningGame& BuildRunningGame(Node& parent) {
    Node& node = kit::Group(parent, "RunningGame", {.size = CANVAS, .shown = false});
    auto& game = node.Add<RunningGame>();
    kit::Picture(node, "image_park", {.size = CANVAS, .art = "minigames/runner#park", .fit = Image::Fit::Cover});
    game.bg = &kit::Picture(node, "bg", {.at = {0, PATH_Y}, .size = {720, 260}, .art = "minigames/runner#ground"});
    BuildTrack(game, node);
    BuildTexts(game, node);
    BuildStartCard(game, node);

    Button& jump =
        kit::Button(node, "btn_jump",
                    {.at = {0, BUTTON_Y}, .size = {420, 150}, .term = "RunnerJump", .fontSize = 44, .shown = false});
    // Bound here, and to the press, while `Init` binds the clicks of the start, restart and exit
    // buttons.
    jump.onPress.Add(game, [&game] { game.Jump(); });
    game.obj_btn_Jump = &jump.GetNode();
    // This pair sits at the jump button's height and would overlap it, as that one spans -210 to
    // 210. The game shows them in turn: the jump button during a run, the pair after a fall.
    game.btn_gameRestart = &kit::Button(
        node, "btn_gameRestart", {.at = {-160, BUTTON_Y}, .size = {300, 120}, .term = "RunnerAgain", .shown = false});
    game.btn_gameExit = &kit::Button(
        node, "btn_gameExit",
        {.at = {160, BUTTON_Y}, .size = {300, 120}, .term = "RunnerLeave", .tone = Tone::Dark, .shown = false});
    return game;
}
