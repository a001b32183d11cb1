/*
 * Builds the card game's table and connects it to its component. The sprites are filled in first,
 * because the covers take their back from them as they are built. After the header come the cards,
 * each a face with its cover as a child, and each stored at its own index, so that one position
 * finds the face, cover, animator and card data alike.
 */
#include "minigames/pccafe/match_game.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"

namespace {

constexpr int COLUMNS = 6;
constexpr Vec2 CARD_SIZE{100, 122};
constexpr Vec2 CARD_STEP{110, 130};
constexpr float GRID_MIDDLE_Y = -60;
constexpr float HEADER_Y = 382;

void BuildCard(MatchGame& match, Node& parent, int i) {
    const int row = i / COLUMNS;
    const int column = i % COLUMNS;
    // Centres the grid on GRID_MIDDLE_Y. COLUMNS also serves for the rows, which holds only while
    // the grid is square: 36 cards in 6 columns make 6 rows. Card 0 lies at (-275, 265) and card
    // 35 at (275, -385).
    const Vec2 at{(column - (COLUMNS - 1) / 2.f) * CARD_STEP.x,
                  GRID_MIDDLE_Y + ((COLUMNS - 1) / 2.f - row) * CARD_STEP.y};
    Image& face = kit::Picture(parent, "card (" + std::to_string(i) + ")", {.at = at, .size = CARD_SIZE});
    match.image_cardArr[i] = &face;
    match.anim_faceArr[i] = &face.GetNode().Add<Animator>("ui#popIn");
    // A child of the face, so hiding the cover bares the face, while hiding the face would take
    // the cover with it. The button and the card's state sit on the cover.
    Image& cover = kit::Picture(face.GetNode(), "Button", {.size = CARD_SIZE, .art = match.spriteArr[0]});
    cover.GetNode().Add<Animator>("ui#popIn");
    match.btn_fakeCardArr[i] = &cover.GetNode().Add<Button>();
    match.srt_fakeCardArr[i] = &cover.GetNode().Add<MatchGameCard>();
}

}  // namespace

MatchGame& BuildMatchGame(Node& panel) {
    const PlayfieldParts parts =
        BuildPlayfield(panel, "matchGame", "MatchGameHowTo", "minigames/cards#back", "minigames/pccafe#baize");
    auto& match = parts.node.Add<MatchGame>();
    match.spriteArr[0] = "minigames/cards#back";
    // Face k goes to slot k + 1, the offset DataInit uses when it deals.
    for (int k = 0; k < MatchGame::PAIRS; ++k) match.spriteArr[k + 1] = "minigames/cards#" + std::to_string(k);
    match.game = &parts.game;
    match.btn_start = &parts.start;
    kit::Picture(parts.game, "image_clock", {.at = {-230, HEADER_Y}, .size = {56, 56}, .art = "icon/23f1"});
    match.txt_timer = &kit::Label(parts.game, "txt_timer",
                                  {.at = {-110, HEADER_Y}, .size = {160, 60}, .fontSize = 40, .align = Align::Left});
    kit::Picture(parts.game, "image_pairs", {.at = {90, HEADER_Y}, .size = {44, 56}, .art = "minigames/cards#back"});
    match.txt_count = &kit::Label(parts.game, "txt_count",
                                  {.at = {210, HEADER_Y}, .size = {170, 60}, .fontSize = 40, .align = Align::Left});
    Node& cards = kit::Group(parts.game, "cardParent", {.size = CANVAS});
    for (int i = 0; i < MatchGame::cardLength; ++i) BuildCard(match, cards, i);
    return match;
}
