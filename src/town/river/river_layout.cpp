/*
 * Builds the river's panel and, as hidden children of it, the fishing game with its bank, water,
 * clock and cards. Each helper adds one part to the game's node and stores the pointers that
 * FishingGameMgr works with. BuildRiver ties it together and finally hands the finished panel to
 * the town, which makes the building on the map pressable.
 */
#include "minigames/aquarium/aquarium_layout.h"
#include "minigames/river/fish_pool.h"
#include "minigames/river/fishing_game.h"
#include "town/river/river.h"
#include "town/scene_town.h"
#include "ui/kit/kit.h"

namespace {

/// The river's own space: the fish swim and the line drops in it, and it is cut to the water beneath the bank.
constexpr Vec2 FIELD_AT{0, -200};
// Centred at y -200, the field reaches from 300 down to -700 in the game's coordinates.
constexpr Vec2 FIELD_SIZE{720, 1000};
// Above the field's top edge at 300, so the clock stays clear of the water.
constexpr Vec2 CLOCK_AT{0, 410};
// Shared by the tutorial and the result card; the start button and the lack-of-mana panel are
// placed relative to it, so moving it moves all four.
constexpr Vec2 CARD_AT{0, -150};

void BuildBank(FishingGameMgr& game) {
    Node& node = game.GetNode();
    kit::Picture(node, "image_river", {.size = CANVAS, .art = "minigames/river#river"});
    kit::Picture(node, "image_pellwick", {.at = {-70, 196}, .size = {150, 150}, .art = "cast/pellwick_1"})
        .GetNode()
        .Add<Animator>("ui#breathe");
    // Same art, place and size as the rod in BuildRiver, over the same background, so the rod does
    // not jump when the game opens over the panel. Change the two together.
    kit::Picture(node, "image_rod", {.at = {6, 178}, .size = {240, 120}, .art = "minigames/river#rod"});
    Image& bubble =
        kit::Panel(node, "m_Speech", {.at = {-180, 330}, .size = {300, 90}, .color = theme::WHITE, .radius = 40});
    bubble.GetNode().Hide();
    game.m_Speech = &bubble.GetNode();
    game.m_SpeechText =
        &kit::Label(bubble.GetNode(), "txt_speech", {.size = {280, 80}, .fontSize = 28, .color = theme::INK});
}

void BuildField(FishingGameMgr& game) {
    Node& field = kit::Group(game.GetNode(), "field", {.at = FIELD_AT, .size = FIELD_SIZE});
    // The line and the hook are children of the field as well, so they are cut at its edges along
    // with the fish.
    field.masks = true;
    // The pool gets a node of its own, which keeps the line, the hook and the cast button out of
    // the pool's children.
    Node& water = kit::Group(field, "fishPool", {.size = FIELD_SIZE});
    auto& pool = water.Add<FishPool>();
    pool.water = &water;
    game.m_FishPool = &pool;
    game.m_Line = &kit::Panel(field, "line", {.size = {4, FishingGameMgr::LINE_REST}, .color = theme::INK, .radius = 2})
                       .GetNode();
    // The rod tip's x serves unchanged inside the field because FIELD_AT.x is 0. A y would not:
    // the field's 0 is the game's -200.
    game.m_Line->position = {FishingGameMgr::ROD_TIP.x, 0};
    game.m_Hook = &kit::Picture(field, "hook", {.size = {40, 66}, .art = "minigames/river#hook"}).GetNode();
    ::Button& cast = kit::Group(field, "btn_Cast", {.size = FIELD_SIZE}).Add<::Button>();
    // The cast button is a bare group without a picture, as large as the field, so a touch
    // anywhere on the water reaches it. It is made to take touches by hand here.
    cast.GetNode().hittable = true;
    game.btn_Cast = &cast;
}

void BuildClock(FishingGameMgr& game) {
    Node& clock = kit::Group(game.GetNode(), "m_Clock", {.at = CLOCK_AT, .size = {700, 70}});
    game.m_Clock = &clock;
    // The row fits its 700 without overlap: fish from -335 to -265, count to -175, gauge from -160
    // to 180, timer from 185 to 335.
    game.m_GageX = &kit::Gauge(clock, "m_GageX", {.at = {10, 0}, .size = {340, 30}}, theme::SKY);
    game.m_Timertxt = &kit::Label(
        clock, "m_Timertxt", {.at = {260, 0}, .size = {150, 56}, .fontSize = 34, .align = Align::Right, .outline = 3});
    kit::Picture(clock, "image_catch", {.at = {-300, 0}, .size = {70, 54}, .art = FishArt(0)});
    game.TotalGetFishesText =
        &kit::Label(clock, "TotalGetFishesText",
                    {.at = {-220, 0}, .size = {90, 56}, .fontSize = 38, .align = Align::Left, .outline = 3});
    // A fixed set of marks, all hidden at the same starting place. They hang on the game's node
    // and not on the clock, so MARK_HOME is in the game's coordinates.
    for (int i = 0; i < FishingGameMgr::MARKS; ++i) {
        Image& mark = kit::Picture(game.GetNode(), "CountImage" + std::to_string(i),
                                   {.at = FishingGameMgr::MARK_HOME, .size = {56, 42}, .art = FishArt(0)});
        mark.GetNode().Hide();
        game.CountImage[i] = &mark.GetNode();
    }
}

void BuildTutorial(FishingGameMgr& game) {
    Node& card = kit::Panel(game.GetNode(), "m_Tutorial",
                            {.at = CARD_AT, .size = {600, 560}, .color = theme::CREAM, .radius = 32})
                     .GetNode();
    game.m_Tutorial = &card;
    // Only the first entry names its type, and the other two take it over. The pictures are 150
    // wide and 180 apart, which leaves gaps of 30.
    for (const auto& [kind, x] : {std::pair{0, -180.f}, {7, 0.f}, {9, 180.f}}) {
        kit::Picture(card, "image_fish" + std::to_string(kind),
                     {.at = {x, 150}, .size = {150, 110}, .art = FishArt(kind)});
    }
    kit::Label(card, "txt_howTo",
               {.at = {0, -30},
                .size = {540, 200},
                .term = "FishingHowTo",
                .fontSize = 30,
                .color = theme::INK,
                .wrap = true});
    // A child of the game, not of the card, so hiding m_Tutorial leaves it showing and it must be
    // hidden separately. It still appears on the card: it spans y -305 to -415, and the card ends
    // at -430.
    game.btn_PlayFishing =
        &kit::Button(game.GetNode(), "btn_PlayFishing",
                     {.at = CARD_AT + Vec2{0, -210}, .size = {300, 110}, .term = "MiniGameStart", .fontSize = 36});
}

void BuildResult(FishingGameMgr& game) {
    Node& card = kit::Panel(game.GetNode(), "m_GetTotal",
                            {.at = CARD_AT, .size = {640, 700}, .color = theme::CREAM, .radius = 32})
                     .GetNode();
    game.m_GetTotal = &card;
    kit::Label(card, "txt_title",
               {.at = {0, 290}, .size = {580, 70}, .term = "FishingCatchTitle", .fontSize = 40, .color = theme::INK});
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        // Two rows of five: kind 3 lands at x 118, y 150, and kind 7 at x 0, y -20. An eleventh
        // kind would fall on the place of kind 5, so more fish need another row.
        const Vec2 at{(kind % 5 - 2) * 118.f, kind < 5 ? 150.f : -20.f};
        kit::Picture(card, "image_fish" + std::to_string(kind), {.at = at, .size = {100, 80}, .art = FishArt(kind)});
        game.m_FishCountTxt[kind] =
            &kit::Label(card, "m_FishCountTxt" + std::to_string(kind),
                        {.at = at + Vec2{0, -70}, .size = {110, 50}, .fontSize = 34, .color = theme::VIOLET});
    }
    game.btn_RestartWithMana = &kit::Button(card, "btn_RestartWithMana",
                                            {.at = {-150, -200},
                                             .size = {280, 100},
                                             .term = "FishingAgainMana",
                                             .icon = theme::MANA,
                                             .tone = Tone::Premium});
    game.btn_RestartWithAds =
        &kit::Button(card, "btn_RestartWithAds",
                     {.at = {150, -200}, .size = {280, 100}, .term = "FishingAgainAd", .tone = Tone::Info});
    game.btn_GameSet = &kit::Button(card, "btn_GameSet",
                                    {.at = {0, -300}, .size = {280, 80}, .term = "FishingLeave", .tone = Tone::Dark});
}

// The one card made hidden from the start; for the tutorial and the result, the game itself must
// settle which is showing.
void BuildLackMana(FishingGameMgr& game) {
    Node& panel = kit::Panel(game.GetNode(), "m_LackMana",
                             {.at = CARD_AT + Vec2{0, -60},
                              .size = {580, 440},
                              .color = theme::PLUM,
                              .radius = 32,
                              .blocks = true,
                              .shown = false})
                      .GetNode();
    game.m_LackMana = &panel;
    kit::Picture(panel, "image_mana", {.at = {0, 110}, .size = {110, 110}, .art = theme::MANA});
    kit::Label(panel, "txt_lackMana",
               {.at = {0, -10}, .size = {500, 100}, .term = "MsgLackOfMana", .fontSize = 32, .wrap = true});
    game.btn_CloseLackMana =
        &kit::Button(panel, "btn_CloseLackMana", {.at = {0, -140}, .size = {240, 90}, .term = "Check"});
}

FishingGameMgr& BuildFishingGame(Node& river) {
    Node& node = kit::Group(river, "fishingGame", {.size = CANVAS, .shown = false});
    auto& game = node.Add<FishingGameMgr>();
    // The bank and the field come first and the cards after them, because the cards share the
    // field's area.
    BuildBank(game);
    BuildField(game);
    BuildClock(game);
    BuildTutorial(game);
    BuildResult(game);
    BuildLackMana(game);
    return game;
}

}  // namespace

void BuildRiver(SceneTown& town) {
    Node& node = kit::Group(*town.menuParent, "River", {.size = CANVAS, .shown = false});
    auto& river = node.Add<RiverFishing>();
    kit::Picture(node, "image_river", {.size = CANVAS, .art = "minigames/river#river"});
    kit::Picture(node, "image_whale", {.at = {150, -250}, .size = {260, 150}, .art = FishArt(9)});
    kit::Picture(node, "image_fish", {.at = {-170, -120}, .size = {120, 90}, .art = FishArt(1)});
    kit::Picture(node, "image_rod", {.at = {6, 178}, .size = {240, 120}, .art = "minigames/river#rod"});
    river.btn_PlayFishing = &kit::Button(
        node, "btn_PlayFishing", {.at = {-170, -420}, .size = {320, 110}, .term = "FishingGoFish", .fontSize = 30});
    river.btn_ShowCollection = &kit::Button(node, "btn_ShowCollection",
                                            {.at = {170, -420},
                                             .size = {320, 110},
                                             .term = "FishCollection",
                                             .icon = "minigames/fish#bowl",
                                             .tone = Tone::Info,
                                             .fontSize = 30});
    // Both hang on the river's node, so they disappear with it.
    river.m_FishingGame = &BuildFishingGame(node);
    river.m_Collection = &BuildCollection(node);
    // Comes last, once the panel's parts exist. SetPanel also adds a button to this building's
    // picture on the map, so that picture must have been made before.
    town.SetPanel(eTOWN_MENU::River, river);
}
