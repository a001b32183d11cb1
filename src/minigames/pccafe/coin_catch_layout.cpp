#include "minigames/pccafe/coin_catch.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"
#include "platform/widgets/text.h"

namespace {

/// Enough that the rain never runs dry: a coin spends about 0.7 seconds in the air, and one falls every 0.05.
constexpr int POOL_SIZE = 16;
constexpr float HEADER_Y = 382;
/// The sky ends 550 below the middle; the frame reaches from there to the foot of the screen.
constexpr Vec2 SCREEN_FOOT_AT{0, -595};

Text& HeaderLabel(Node& game, std::string name, float x, Align align) {
    return kit::Label(game, std::move(name),
                      {.at = {x, HEADER_Y}, .size = {220, 56}, .fontSize = 32, .align = align, .outline = 3});
}

}  // namespace

LeagueOverwatchLegend& BuildCoinCatch(Node& panel) {
    const PlayfieldParts parts = BuildPlayfield(panel, "leagueOverwatchLegend", "CoinCatchHowTo",
                                                "minigames/pccafe#catcher", "minigames/pccafe#skyScreen");
    auto& game = parts.node.Add<LeagueOverwatchLegend>();
    game.btn_gameStart = &parts.start;
    game.txt_bestScore = &HeaderLabel(parts.game, "txt_bestScore", -220, Align::Left);
    game.txt_score = &HeaderLabel(parts.game, "txt_score", 0, Align::Centre);
    game.txt_gameTime = &HeaderLabel(parts.game, "txt_gameTime", 220, Align::Right);
    Node& pool = kit::Group(parts.game, "coinPool", {.size = CANVAS});
    for (int i = 0; i < POOL_SIZE; ++i) {
        game.coinArr.push_back(
            &kit::Picture(pool, "coin" + std::to_string(i), {.size = {64, 64}, .art = "minigames/pccafe#coin"})
                 .GetNode());
    }
    // The screen's lower frame hides the coins that fall past the sky, before they are taken away below it.
    kit::Picture(parts.game, "image_screenFoot",
                 {.at = SCREEN_FOOT_AT, .size = {704, 90}, .art = "minigames/pccafe#screenFoot"});
    Image& catcher = kit::Picture(parts.game, "character", {.size = {130, 130}, .art = "minigames/pccafe#catcher"});
    catcher.GetNode().Add<Animator>("ui#breathe");
    game.character = &catcher.GetNode();
    game.txt_gameOver = &kit::Label(
        parts.game, "txt_gameOver",
        {.at = {0, 120}, .size = {600, 100}, .term = "TimeUp", .fontSize = 64, .color = theme::GOLD, .outline = 5});
    game.btn_gameExit =
        &kit::Button(parts.game, "btn_gameExit", {.at = {0, -300}, .size = {300, 110}, .term = "Close"});
    return game;
}
