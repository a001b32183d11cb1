/*
 * Builds the garden: a backdrop, a front page with a sign and a button, and a hidden page of plot
 * cards. Each card is put together in three steps, growth, buttons and lock, which hand their
 * widgets to the card's FarmPlot. What is shown at a given moment is decided later, by
 * SetActiveFarm for the pages and by CheckTree for the cards.
 */
#include "platform/base/strings.h"
#include "town/farm/scene_town_farm.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 PLOT_SIZE{336, 500};
// Two columns and two rows, by card centre. With cards of 336 by 500, the columns leave a gap of
// 12 (from -6 to 6) and the rows one of 25 (from -55 to -80).
constexpr std::array<Vec2, DataFarm::plantsLength> PLOT_AT{{{-174, 195}, {174, 195}, {-174, -330}, {174, -330}}};
constexpr Vec2 TREE_SIZE{180, 216};
/// Where the tree stands on its card.
constexpr float TREE_FOOT = 12;
/// Where the fruit hangs before a harvest throws it off, around the crown of a ripe tree.
constexpr std::array<Vec2, 4> FRUIT_AT{{{-55, 150}, {-12, 186}, {38, 170}, {56, 118}}};
constexpr Vec2 BUTTON_SIZE{290, 84};

void BuildGrowth(FarmPlot& plot, Node& card) {
    kit::Picture(card, "image_bed", {.at = {0, TREE_FOOT - 30}, .size = {310, 126}, .art = "town/farm#bed"});
    // The first sprite is a placeholder for day 0; CheckTree puts in the one for the plot's real
    // age.
    Image& tree = kit::Picture(card, "image_tree", {.size = TREE_SIZE, .art = FarmPlot::TreeSprite(0)});
    Node& foot = tree.GetNode();
    // The pivot is at the middle of the lower edge, so the position is the foot of the trunk. The
    // tree stands at 12 and reaches 12 + 216 = 228, under the card's top edge at 250.
    foot.pivot = {0.5f, 0};
    foot.position.y = TREE_FOOT;
    plot.image_tree = &tree;
    for (int i = 0; i < std::ssize(FRUIT_AT); ++i) {
        kit::Picture(card, Indexed("fruit", i), {.at = FRUIT_AT[i], .size = {48, 48}, .art = "icon/1f34e"});
    }
    // Sits on the card, above both tree and fruit. FarmPlot drives it with the "Ripe" flag and the
    // "Harvest" trigger, so the animation must know both names.
    plot.animator = &card.Add<Animator>("garden#plot");

    plot.txt_bar =
        &kit::Label(card, "txt_bar", {.at = {0, -92}, .size = {300, 40}, .fontSize = 26, .color = theme::INK});
    plot.image_redBar = &kit::Gauge(card, "bar_red", {.at = {0, -128}, .size = {280, 28}}, theme::MINT);
}

void BuildButtons(FarmPlot& plot, Node& card) {
    // Both buttons and the growing text share one place, and CheckTree picks between them by the
    // tree's age: the text up to day 2, then the ad, and the harvest once ripe. A change to those
    // conditions must not let two of them show at once.
    constexpr Vec2 AT{0, -190};
    plot.btn_showAds = &kit::Button(
        card, "btn_showAds",
        {.at = AT, .size = BUTTON_SIZE, .term = "FarmShowAd", .icon = theme::AD, .tone = Tone::Info, .fontSize = 28});
    plot.btn_reward = &kit::Button(card, "btn_reward",
                                   {.at = AT,
                                    .size = BUTTON_SIZE,
                                    .term = "FarmHarvest",
                                    .icon = "icon/1f9fa",
                                    .tone = Tone::Premium,
                                    .fontSize = 30});
    plot.txt_growing = &kit::Label(card, "txt_growing",
                                   {.at = AT,
                                    .size = BUTTON_SIZE,
                                    .term = "FarmGrowing",
                                    .fontSize = 24,
                                    .color = theme::VIOLET,
                                    .wrap = true,
                                    .balance = true})
                            .GetNode();
}

void BuildLock(FarmPlot& plot, Node& card, int index) {
    const kit::CoverParts lock = kit::Cover(card, "image_lock");
    // CheckTree shows this cover while the plot is closed and then returns early, leaving the
    // widgets below as they were.
    plot.image_lock = &lock.node;
    kit::Picture(lock.node, "image_icon", {.at = {0, 130}, .size = {96, 96}, .art = theme::LOCK});
    // The first plot is open from the start, and its lock is never seen.
    const int day = FarmPlot::OPEN_DAYS[index];
    // The cover brings its own text; it is moved and resized here to make room for the icon above
    // and the button below.
    Node& condition = lock.text.GetNode();
    condition.position = {0, 10};
    condition.size = {290, 110};
    lock.text.Set(Replace(Tr("FarmOpenCondition"), "{}", std::to_string(day)));
    // The label takes its price from ManaCostOf, as FarmPlot::Init does for the amount charged, so
    // the two agree. Plot 2, for example, opens on day 400 or for 200 mana.
    plot.btn_buyMana =
        &kit::Button(lock.node, "btn_buyMana",
                     {.at = {0, -170},
                      .size = BUTTON_SIZE,
                      .text = Replace(Tr("PurchaseWith{}Mana"), "{}", std::to_string(FarmPlot::ManaCostOf(index))),
                      .icon = theme::MANA,
                      .tone = Tone::Premium,
                      .fontSize = 28});
}

FarmPlot& BuildPlot(SceneTown_Farm& farm, Node& parent, int index) {
    Node& card = kit::Panel(parent, Indexed("plants", index),
                            {.at = PLOT_AT[index], .size = PLOT_SIZE, .color = theme::CREAM, .radius = 32})
                     .GetNode();
    auto& plot = card.Add<FarmPlot>();
    // The ad button writes its plot number through this pointer, so it must be set before the
    // button can be pressed.
    plot.farm = &farm;
    BuildGrowth(plot, card);
    BuildButtons(plot, card);
    // Comes last, so that the cover lies over the tree and the buttons.
    BuildLock(plot, card, index);
    return plot;
}

void BuildFrontPage(SceneTown_Farm& farm, Node& node) {
    farm.farmMain = &kit::Group(node, "farmMain", {.size = CANVAS});
    Node& sign = kit::Panel(*farm.farmMain, "sign",
                            {.at = {0, -130}, .size = {620, 270}, .color = theme::PLUM.WithAlpha(0.94f), .radius = 36})
                     .GetNode();
    // Centred on the sign's top edge, half of its height of 270, so half the icon stands out above
    // it.
    kit::Picture(sign, "image_icon", {.at = {0, 135}, .size = {110, 110}, .art = "icon/1f331"});
    kit::Label(sign, "txt_welcome",
               {.at = {0, -18},
                .size = {560, 190},
                .term = "FarmWelcome",
                .fontSize = 30,
                .color = theme::CREAM,
                .wrap = true,
                .balance = true});
    // A child of the garden's node, not of farmMain. Hiding the front page would leave it visible,
    // which is why SetActiveFarm switches it separately.
    farm.btn_farm = &kit::Button(node, "btn_farm",
                                 {.at = {0, -360},
                                  .size = {420, 108},
                                  .term = "FarmGoPlots",
                                  .icon = "icon/1f9d1-200d-1f33e",
                                  .tone = Tone::Primary,
                                  .fontSize = 34});
}

}  // namespace

SceneTown_Farm& BuildFarm(Node& menuParent) {
    Node& node = kit::Group(menuParent, "16_farm", {.size = CANVAS, .shown = false});
    node.hittable = true;
    auto& farm = node.Add<SceneTown_Farm>();
    // Added before the pages, so it stays behind both of them.
    kit::Picture(node, "image_bg", {.size = CANVAS, .art = "cartoon/town#16", .fit = Image::Fit::Cover});
    BuildFrontPage(farm, node);
    farm.farmParent = &kit::Group(node, "farmParent", {.size = CANVAS, .shown = false});
    // The slot number becomes the plot's id in Init, which selects its saved state, opening day
    // and price; card and slot must therefore use the same index.
    for (int i = 0; i < DataFarm::plantsLength; ++i) farm.plantsArr[i] = &BuildPlot(farm, *farm.farmParent, i);
    return farm;
}
