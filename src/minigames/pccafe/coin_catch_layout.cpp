#include "minigames/pccafe/coin_catch.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"
#include "platform/widgets/text.h"

namespace {

/// Enough that the rain never runs dry: a coin spends about 0.7 seconds in the air, and one falls every 0.05.
constexpr int POOL_SIZE = 16;
constexpr float HEADER_Y = 382;

Text& HeaderLabel(Node& game, std::string name, float x, Align align) {
    return kit::Label(game, std::move(name),
                      {.at = {x, HEADER_Y}, .size = {220, 56}, .fontSize = 32, .align = align, .outline = 3});
}

}  // namespace

LeagueOverwatchLegend& BuildCoinCatch(Node& panel) {
    const PlayfieldParts parts =
        BuildPlayfield(panel, "leagueOverwatchLegend", "CoinCatchHowTo", "minigames/pccafe#catcher");
    auto& game = parts.node.Add<LeagueOverwatchLegend>();
    game.btn_gameStart = &parts.start;
    kit::Picture(
        parts.game, "image_glow",
        {.at = {0, LeagueOverwatchLegend::SPAWN_Y + 40}, .size = {680, 120}, .art = "minigames/pccafe#screenGlow"});
    game.txt_bestScore = &HeaderLabel(parts.game, "txt_bestScore", -220, Align::Left);
    game.txt_score = &HeaderLabel(parts.game, "txt_score", 0, Align::Centre);
    game.txt_gameTime = &HeaderLabel(parts.game, "txt_gameTime", 220, Align::Right);
    Node& pool = kit::Group(parts.game, "coinPool", {.size = CANVAS});
    for (int i = 0; i < POOL_SIZE; ++i) {
        game.coinArr.push_back(
            &kit::Picture(pool, "coin" + std::to_string(i), {.size = {64, 64}, .art = "minigames/pccafe#coin"})
                 .GetNode());
    }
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
