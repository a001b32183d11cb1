/*
 * Builds the stacking game's node tree in code: the templates of the falling things, the physics
 * world with its plinth, the heads-up and the result dialog. BuildStackingGame makes two hidden
 * sibling groups under the parent, one for the game and its world and one for the interface, and
 * the helpers fill the fields of SsahUI as they create its widgets. Once both halves exist they
 * are pointed at each other. Shapes are measured in the drawings' units and converted through Box
 * and At, so that a picture and its collision outline share one scale.
 */
#include "minigames/stacking/stacking_layout.h"

#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace {

/// A thing is about a metre across once the game has scaled it.
constexpr float UNITS_PER_METRE = SsahSsahSsah::SCALE;
/// A little over the earth's, so that a drop is quick enough to keep up with.
constexpr Vec2 GRAVITY{0, -24};
/// In world units: the plinth's top stands a little above the death line.
constexpr float PLINTH_TOP = -7;
// With the top at -7 and a height of 13.8, the plinth reaches down to -20.8.
constexpr Vec2 PLINTH_SIZE{9, 13.8f};
constexpr float SLAB_HEIGHT = 1.2f;
// Narrower than the slab, which therefore overhangs the column by (9 - 7.2) / 2 = 0.9 on each
// side.
constexpr float COLUMN_WIDTH = 7.2f;

/// Template units per unit of the drawings, whose boxes are a hundred units a step.
constexpr float DRAWN = 0.014f;

/// A thing's box, from its drawing's.
constexpr Vec2 Box(float width, float height) {
    // A drawing of 70 by 90 becomes 0.98 by 1.26 template units.
    return {width * DRAWN, height * DRAWN};
}

/// A point of a thing whose box is `size`, from the drawing's top left.
Vec2 At(Vec2 size, float x, float y) {
    // Drawings count y downwards from the top left, shapes count it upwards from the centre, hence
    // the reversed subtraction. For the cheese, 1.4 by 0.98, the drawing's point (100, 70) becomes
    // (0.7, -0.49), its bottom right corner.
    return {x * DRAWN - size.x / 2, size.y / 2 - y * DRAWN};
}

// Each template pairs a picture with its size and the shapes it collides with. The sizes here must
// follow the drawings: a changed box without changed points would shift every outline, because At
// measures from the box's edges.
std::vector<SsahTemplate> Templates() {
    const Vec2 can = Box(70, 90), brick = Box(110, 50), book = Box(120, 36), cheese = Box(100, 70),
               orange = Box(90, 90), carton = Box(60, 100), duck = Box(100, 80), mushroom = Box(90, 90),
               boot = Box(90, 90), dumbbell = Box(120, 50);
    // Outlines that no single box, circle or polygon follows are put together from several shapes
    // that touch or overlap, so that nothing can wedge into a gap. The carton's box spans y 24 to
    // 100 and its gable ends at 24; the mushroom's stalk starts at 48, two units inside the cap;
    // the boot's two boxes meet at x 50.
    return {
        {"minigames/stacking#can", can, {BoxShape{can, {}}}},
        {"minigames/stacking#brick", brick, {BoxShape{brick, {}}}},
        {"minigames/stacking#book", book, {BoxShape{book, {}}}},
        {"minigames/stacking#cheese",
         cheese,
         {PolygonShape{{At(cheese, 0, 70), At(cheese, 100, 70), At(cheese, 20, 0), At(cheese, 0, 0)}}}},
        {"minigames/stacking#orange", orange, {CircleShape{42 * DRAWN, At(orange, 45, 47)}}},
        {"minigames/stacking#carton",
         carton,
         {BoxShape{Box(60, 76), At(carton, 30, 62)},
          PolygonShape{{At(carton, 4, 24), At(carton, 56, 24), At(carton, 30, 0)}}}},
        {"minigames/stacking#duck",
         duck,
         {PolygonShape{{At(duck, 10, 48), At(duck, 24, 72), At(duck, 52, 80), At(duck, 86, 74), At(duck, 96, 50),
                        At(duck, 84, 40), At(duck, 40, 32)}},
          CircleShape{22 * DRAWN, At(duck, 30, 26)}}},
        {"minigames/stacking#mushroom",
         mushroom,
         {PolygonShape{{At(mushroom, 0, 50), At(mushroom, 90, 50), At(mushroom, 82, 20), At(mushroom, 60, 2),
                        At(mushroom, 30, 2), At(mushroom, 8, 20)}},
          BoxShape{Box(30, 42), At(mushroom, 45, 69)}}},
        {"minigames/stacking#boot",
         boot,
         {BoxShape{Box(44, 90), At(boot, 28, 45)}, BoxShape{Box(40, 40), At(boot, 70, 70)}}},
        {"minigames/stacking#dumbbell",
         dumbbell,
         {CircleShape{22 * DRAWN, At(dumbbell, 22, 25)}, CircleShape{22 * DRAWN, At(dumbbell, 98, 25)},
          BoxShape{Box(80, 12), At(dumbbell, 60, 25)}}},
    };
}

// The node is placed by its centre, at -7 - 6.9 = -13.9, so that its upper edge lands on
// PLINTH_TOP.
void BuildPlinth(Node& world) {
    Node& plinth =
        kit::Picture(
            world, "image_plinth",
            {.at = {0, PLINTH_TOP - PLINTH_SIZE.y / 2}, .size = PLINTH_SIZE, .art = "minigames/stacking#plinth"})
            .GetNode();
    // Shapes are relative to the node's centre, so the upper edge is at 6.9. The slab fills 5.7 to
    // 6.9 and the column -6.9 to 5.7: the two meet without a gap, and together they are as tall as
    // the picture.
    const float top = PLINTH_SIZE.y / 2;
    plinth.Add<Body>(BodySpec{.kind = BodySpec::Kind::Static,
                              .shapes = {BoxShape{{PLINTH_SIZE.x, SLAB_HEIGHT}, {0, top - SLAB_HEIGHT / 2}},
                                         BoxShape{{COLUMN_WIDTH, PLINTH_SIZE.y - SLAB_HEIGHT}, {0, -SLAB_HEIGHT / 2}}},
                              .friction = 0.8f});
}

// Widgets that are needed again are stored in `ui`; the back button has no field, since
// kit::Closes is all that is done with it.
void BuildHeadsUp(SsahUI& ui, Node& node) {
    Node& game = kit::Group(node, "gameUI", {.size = CANVAS});
    ui._gameUI = &game;
    ui.txt_score = &kit::Label(
        game, "txt_score", {.at = {0, 500}, .size = {400, 120}, .fontSize = 96, .color = theme::GOLD, .outline = 6});
    ui.txt_bestScore =
        &kit::Label(game, "txt_bestScore", {.at = {0, 410}, .size = {500, 56}, .fontSize = 34, .outline = 3});
    kit::Closes(kit::Button(game, "btn_back",
                            {.at = {-290, 560}, .size = {112, 88}, .icon = "ui/icons#left", .tone = Tone::Dark}));
    ui.btn_rotate = &kit::Button(game, "btn_rotate",
                                 {.at = {-170, -540}, .size = {300, 130}, .term = "SsahTurn", .tone = Tone::Info});
    ui.btn_down = &kit::Button(game, "btn_down", {.at = {170, -540}, .size = {300, 130}, .term = "SsahDrop"});
}

void BuildResult(SsahUI& ui, Node& node) {
    // A dialog like any other: it dims the hall and the pile beneath it, so that only its own buttons read.
    const kit::DialogParts dialog = kit::Dialog(node, "result", {.size = {600, 640}});
    Node& result = dialog.box;
    result.position.y = 130;
    // The widgets go into the dialog's box, while the field keeps the dialog's own node. Only the
    // box was moved up.
    ui.result = &dialog.node;
    // The rosette and the pile take the same place and size, so only one of them may be shown at a
    // time.
    ui.img_BestScore = &kit::Picture(result, "img_BestScore",
                                     {.at = {0, 210}, .size = {160, 180}, .art = "minigames/stacking#rosette"})
                            .GetNode();
    ui.img_pile =
        &kit::Picture(result, "img_pile", {.at = {0, 210}, .size = {160, 180}, .art = "minigames/stacking#pile"})
             .GetNode();
    ui.txt_resultScore = &kit::Label(result, "txt_resultScore",
                                     {.at = {0, 70}, .size = {540, 80}, .fontSize = 56, .color = theme::GOLD});
    ui.txt_resultBestScore =
        &kit::Label(result, "txt_resultBestScore", {.at = {0, -10}, .size = {540, 56}, .fontSize = 36});
    // The two replay buttons span x -286 to -6 and 6 to 286, which just fits the 600 wide box; a
    // wider one needs both positions changed.
    ui.btn_retryWithMana = &kit::Button(
        result, "btn_retryWithMana",
        {.at = {-146, -130}, .size = {280, 110}, .term = "SsahRetryMana", .icon = theme::MANA, .tone = Tone::Premium});
    ui.btn_retryWithAds = &kit::Button(result, "btn_retryWithAds",
                                       {.at = {146, -130},
                                        .size = {280, 110},
                                        .term = "SsahRetryAd",
                                        .icon = theme::AD,
                                        .tone = Tone::Info,
                                        .fontSize = 26});
    kit::Closes(kit::Button(result, "btn_leave",
                            {.at = {0, -250}, .size = {300, 100}, .term = "SsahLeave", .tone = Tone::Dark}));
}

}  // namespace

StackingParts BuildStackingGame(Node& parent) {
    Node& node = kit::Group(parent, "ssahGame", {.size = CANVAS, .shown = false});
    auto& game = node.Add<SsahSsahSsah>();
    // A child of the game's node rather than of the camera's view, so the backdrop is not part of
    // the world that the camera is given.
    kit::Picture(node, "image_hall", {.size = CANVAS, .art = "minigames/stacking#hall", .fit = Image::Fit::Cover});
    game.m_Sprite = &node.Add<SsahSprite>();
    game.m_Sprite->templates = Templates();

    Node& view = kit::Group(node, "ssahCamera", {.size = CANVAS});
    auto& camera = view.Add<SsahCamera>();
    game.world = &kit::Group(view, "world");
    game.world->Add<PhysicsWorld>(UNITS_PER_METRE, GRAVITY);
    camera.world = game.world;
    // Applied only once the camera has its world to work on.
    camera.Apply();
    game.ssahCamera = &camera;
    // The world node already has its PhysicsWorld when the first body is added beneath it.
    BuildPlinth(*game.world);

    // A sibling of the game's node, not a child: showing or hiding one does not touch the other,
    // so both have to be switched.
    Node& heads = kit::Group(parent, "ssahUI", {.size = CANVAS, .shown = false});
    auto& ui = heads.Add<SsahUI>();
    BuildHeadsUp(ui, heads);
    BuildResult(ui, heads);
    ui.ssahGame = &game;
    game.m_UI = &ui;
    // The parts are references to components that the nodes hold, so they are good only as long as
    // those nodes exist.
    return {game, ui, camera};
}
