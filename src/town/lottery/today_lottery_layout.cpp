/*
 * Builds the lottery page as one node tree and hands the lottery component pointers to the parts
 * it will drive. The panel is made first, then the prize table, the can and the buttons are hung
 * on it. The panel and everything on it but the table start hidden, so nothing is seen until other
 * code shows it. Ranks, prizes and the top prize are read from the constants of the lottery class,
 * so a changed prize reaches the table without an edit here.
 */
#include "core/convert_unit.h"
#include "services/ads/cooltime_object.h"
#include "town/lottery/today_lottery.h"
#include "town/town_stage.h"
#include "ui/kit/kit.h"

namespace {

using Lottery = SceneTown_TodayLottery;

// The prize table hangs on the wall above the clerk's head, the can beside it; the offers stand on the floor.
constexpr Vec2 TABLE{430, stage::PICTURE_SIZE.y};
constexpr float TABLE_ROW = 36;
constexpr Vec2 OFFER{stage::PAIR_WIDTH, stage::CARD_SIZE.y};
constexpr const char* MEDALS[] = {"icon/1f947", "icon/1f948", "icon/1f949", "icon/1f3c5", "icon/2b50"};
// The table loop indexes `MEDALS` by rank, so a rank added without a picture stops the build
// instead of reading past the end.
static_assert(std::size(MEDALS) == Lottery::RANK_COUNT);

// A share of exactly 0 marks the flat prize, which is written as an amount of cash. Any other
// share is a fraction written in percent: 0.5 is passed on as 50 and gets the sign.
std::string PrizeText(const Lottery::Prize& prize) {
    if (prize.share == 0) return ConvertUnit::SetUnitForCash(Lottery::FLAT_PRIZE);
    return NumberText(prize.share * 100) + "%";
}

// `x` is the middle of the cell, measured from the middle of the row: the instant column at 160,
// 110 wide, ends at 215, which is the table's right edge. The 4 units taken off the height keep
// neighbouring lines apart.
Text& Cell(Node& row, std::string name, float x, float width, std::string text, Color color) {
    return kit::Label(
        row, std::move(name),
        {.at = {x, 0}, .size = {width, TABLE_ROW - 4}, .text = std::move(text), .fontSize = 22, .color = color});
}

Node& BuildPrizeTable(Node& panel) {
    Node& table =
        kit::Panel(panel, "image_rank", {.at = {-120, stage::PICTURE_AT.y}, .size = TABLE, .color = theme::CREAM})
            .GetNode();
    // Heights count upward from the table's middle, so this puts the head 26 units under the upper
    // edge.
    const float top = TABLE.y / 2 - 26;
    Node& head = kit::Group(table, "head", {.at = {0, top}, .size = {TABLE.x, TABLE_ROW}});
    Cell(head, "txt_title", -128, 150, Tr("LuckyPrizes"), theme::PLUM);
    Cell(head, "txt_bought", 50, 130, Tr("LuckyBoughtCan"), theme::VIOLET);
    Cell(head, "txt_instant", 160, 110, Tr("LuckyInstantCan"), theme::VIOLET);
    for (int i = 0; i < Lottery::RANK_COUNT; ++i) {
        // Row i lies i + 1 lines under the head: rank 1 is 36 units below it, rank 5 is 180. Node
        // names and the rank shown count from 1, the arrays from 0.
        Node& row = kit::Group(table, Indexed("rank", i + 1),
                               {.at = {0, top - (i + 1) * TABLE_ROW}, .size = {TABLE.x, TABLE_ROW}});
        kit::Picture(row, "icon", {.at = {-180, 0}, .size = {30, 30}, .art = MEDALS[i]});
        Cell(row, "txt_rank", -100, 110, Replace(Tr("LuckyRank"), "{}", std::to_string(i + 1)), theme::INK);
        Cell(row, "txt_bought", 50, 130, PrizeText(Lottery::CASH_PRIZES[i]), theme::INK);
        Cell(row, "txt_instant", 160, 110, PrizeText(Lottery::INSTANT_PRIZES[i]), theme::INK);
    }
    // Measured from the lower edge, so the note stays at the bottom if the table's height changes;
    // 44 tall and centred at 26, it ends 4 units above that edge.
    kit::Label(table, "txt_note",
               {.at = {0, 26 - TABLE.y / 2},
                .size = {TABLE.x - 30, 44},
                .text = Replace(Tr("LuckyPrizeNote"), "{}", ConvertUnit::SetUnitForCash(Lottery::MAX_PRIZE)),
                .fontSize = 18,
                .color = theme::VIOLET,
                .wrap = true});
    return table;
}

// The can is three pictures of one size in one hidden group, so showing or moving the group
// carries them together. The animator sits on that group, and the caller reaches the can through
// it.
Animator& BuildCan(Node& panel) {
    Node& can = kit::Group(panel, "can", {.at = {236, stage::PICTURE_AT.y}, .size = {200, 240}, .shown = false});
    kit::Picture(can, "glow", {.at = {0, 4}, .size = {200, 240}, .art = "town/lucky_can#glow"});
    kit::Picture(can, "body", {.size = {200, 240}, .art = "town/lucky_can#body"});
    kit::Picture(can, "lid", {.size = {200, 240}, .art = "town/lucky_can#lid"});
    return can.Add<Animator>("lucky_can#can");
}

// An offer is always made hidden, and without an icon unless one is given. The two buying offers
// pass a text of two lines, the name and the cost, joined by a newline.
Button& Offer(Node& panel, std::string name, float x, std::string text, Tone tone, Sprite icon = {}) {
    return kit::Button(panel, std::move(name),
                       {.at = {x, stage::CARDS_Y},
                        .size = OFFER,
                        .text = std::move(text),
                        .icon = icon,
                        .iconAbove = true,
                        .linesBelow = 2,
                        .tone = tone,
                        .fontSize = 22,
                        .shown = false});
}

}  // namespace

// The stored pointers lead into the tree under `menuParent`, so they are good only as long as that
// tree stands.
SceneTown_TodayLottery& BuildTodayLottery(Node& menuParent) {
    Node& panel = kit::Group(menuParent, "todayLottery", {.size = CANVAS, .shown = false});
    auto& lottery = panel.Add<SceneTown_TodayLottery>();
    lottery.image_rank = &BuildPrizeTable(panel);
    lottery.can = &BuildCan(panel);

    // Four offers share the left place and two the right one, so no more than one on each side can
    // be shown at a time without covering another.
    const float left = -stage::PAIR_X;
    const float right = stage::PAIR_X;
    lottery.btn_buyLotteryWithCash = &Offer(panel, "btn_buyLotteryWithCash", left,
                                            Tr("BuyLuckyCan") + "\n" + Tr("Cost:10000"), Tone::Primary, theme::CASH);
    lottery.btn_soldOut = &Offer(panel, "btn_soldOut", left, Tr("LuckyCanSoldOut"), Tone::Plain, "town/lucky_can#can");
    lottery.btn_checkLottery =
        &Offer(panel, "btn_checkLottery", left, Tr("LuckyCanOpen"), Tone::Premium, "town/lucky_can#can");
    lottery.btn_cashLotterySunday =
        &Offer(panel, "btn_cashLotterySunday", left, Tr("LuckyCanNoneThisWeek"), Tone::Plain);
    lottery.btn_buyLotteryWithMana = &Offer(panel, "btn_buyLotteryWithMana", right,
                                            Tr("BuyInstantLuckyCan") + "\n" + Tr("Cost:AD"), Tone::Info, theme::AD);
    // Takes the button through the pointer stored just above, so it has to follow that line.
    BuildCooltimeCover(*lottery.btn_buyLotteryWithMana, eNO_ADS_COOLTIME::town_lottery);
    lottery.btn_manaLotterySunday = &Offer(panel, "btn_manaLotterySunday", right, Tr("LuckyCanRestDay"), Tone::Plain);
    // The button hangs on the panel, not on the dialog box, so the box's own height is added to
    // the offset within it.
    lottery.btn_goNextPage = &kit::Button(panel, "btn_goNextPage",
                                          {.at = {257, stage::DIALOG_Y + stage::DIALOG_BUTTONS_Y},
                                           .size = {112, 64},
                                           .icon = "ui/icons#right",
                                           .shown = false});
    return lottery;
}
