/*
 * Builds the shelf and header of the book game and fills in the pointers FindCoins plays with. A
 * book's picture, button and animator share one index, which is also the position dealt to a coin,
 * so the three arrays must stay in step.
 */
#include "minigames/pccafe/find_coins.h"
#include "minigames/pccafe/pccafe_layout.h"
#include "platform/animation/animator.h"

namespace {

constexpr int COLUMNS = 5;
constexpr Vec2 BOOK_SIZE{96, 88};
constexpr Vec2 BOOK_STEP{128, 92};
// The top row reaches up to 344, 8 under the count's foot at 352; the tenth row is at 300 - 9 * 92
// = -528.
constexpr float TOP_ROW_Y = 300;
constexpr float HEADER_Y = 382;

}  // namespace

FindCoins& BuildFindCoins(Node& panel) {
    const PlayfieldParts parts =
        BuildPlayfield(panel, "findCoins", "FindCoinsHowTo", "minigames/books#coinBook", "minigames/pccafe#shelves");
    auto& hunt = parts.node.Add<FindCoins>();
    for (int i = 0; i < FindCoins::LOOKS; ++i) hunt.closedLooks[i] = "minigames/books#closed" + std::to_string(i);
    hunt.coinBook = "minigames/books#coinBook";
    hunt.emptyBook = "minigames/books#emptyBook";
    hunt.game = &parts.game;
    hunt.btn_start = &parts.start;
    kit::Picture(parts.game, "image_coin", {.at = {-60, HEADER_Y}, .size = {56, 56}, .art = "minigames/pccafe#coin"});
    hunt.txt_count = &kit::Label(parts.game, "txt_count",
                                 {.at = {90, HEADER_Y}, .size = {180, 60}, .fontSize = 40, .align = Align::Left});
    Node& shelf = kit::Group(parts.game, "bookParent", {.size = CANVAS});
    for (int i = 0; i < FindCoins::bookLength; ++i) {
        // Book 7 is in column 2 of row 1, at {0, 208}. The row needs whole-number division, or
        // each shelf would slope.
        const Vec2 at{(i % COLUMNS - (COLUMNS - 1) / 2.f) * BOOK_STEP.x, TOP_ROW_Y - (i / COLUMNS) * BOOK_STEP.y};
        // Built without art, as DealLooks gives each book its cover when a game is created.
        Image& book = kit::Picture(shelf, "book (" + std::to_string(i) + ")", {.at = at, .size = BOOK_SIZE});
        hunt.image_bookArr[i] = &book;
        hunt.btn_bookArr[i] = &book.GetNode().Add<Button>();
        hunt.anim_bookArr[i] = &book.GetNode().Add<Animator>("ui#popIn");
    }
    return hunt;
}
