/*
 * Builds the shop page: the stall with its keeper, four boost cards in two columns, and two ad
 * cards below them. The builders write the texts, covers and badge that change later into
 * SceneMain_Item, whose methods fill and update them. SellBoost is shared with the quick bar, so a
 * boost bought in either place shows its countdown in both.
 */
#include "mainscreen/shop/shop_tab.h"
#include "services/ads/cooltime_object.h"
#include "ui/kit/kit.h"
#include "ui/support_mail.h"

namespace {

constexpr float CARD_WIDTH = 332;
// Cards 332 wide, centred at -174 and 174, leave a gap of 16 in the middle and reach 340 to either
// side.
constexpr float COLUMN_X = 174;
constexpr int PATTER_COUNT = 5;

Node& BuildCard(Node& page, std::string name, Vec2 at, float height, Color color) {
    return kit::Panel(page, std::move(name), {.at = at, .size = {CARD_WIDTH, height}, .color = color}).GetNode();
}

/// The shopkeeper has a new line for every visit.
class Patter : public Component {
public:
    void OnShow() override { GetNode().Get<Text>()->Set(Tr(Indexed("ShopPatter", visits++ % PATTER_COUNT))); }

private:
    int visits = 0;
};

void BuildStall(SceneMain_Item& shop, Node& page) {
    kit::Picture(page, "wall", {.size = page.size, .art = "shop/stall", .fit = Image::Fit::Cover});
    kit::Picture(page, "keeper", {.at = {-246, 346}, .size = {150, 150}, .art = "shop/pigeon#keeper"})
        .GetNode()
        .Add<Animator>("shop#peck");
    Node& bubble = kit::Panel(page, "bubble", {.at = {44, 356}, .size = {372, 92}}).GetNode();
    kit::Picture(bubble, "tail", {.at = {-192, -4}, .size = {30, 20}, .art = "ui/icons#bubbleTail"})
        .GetNode()
        .rotation = -90;
    kit::Label(bubble, "txt_patter", {.size = {344, 80}, .fontSize = 23, .color = theme::INK, .wrap = true})
        .GetNode()
        .Add<Patter>();
    // Where no mail can be sent, the button is built but stays hidden.
    kit::Button(page, "btn_mail",
                {.at = {296, 350}, .size = {84, 80}, .icon = "icon/2709", .tone = Tone::Info, .shown = CanSendEmail()})
        .onClick.Add(shop, SendEmail);
}

void BuildBoostCard(SceneMain_Item& shop, Node& page, const Boost& boost) {
    // Per-tap boosts stand on the left and per-second ones on the right, with the big ones in the
    // lower row. At height 236 the rows leave 22 between them, and the ad cards follow 22 further
    // down.
    const Vec2 at{boost.IsPerTab() ? -COLUMN_X : COLUMN_X, boost.big ? -122.f : 136.f};
    Node& card = BuildCard(page, boost.name, at, 236, boost.big ? theme::PLUM : theme::WHITE);
    const Color ink = boost.big ? theme::CREAM : theme::INK;
    Image& rays = kit::Picture(card, "rays", {.at = {-92, 34}, .size = {144, 144}, .art = "shop/effects#rays"});
    rays.color = boost.big ? theme::GOLD : theme::SKY;
    rays.GetNode().Add<Animator>("shop#turn");
    kit::Picture(card, "art", {.at = {-92, 32}, .size = {124, 124}, .art = boost.art})
        .GetNode()
        .Add<Animator>(boost.IsPerTab() ? "shop#poke" : "shop#rock");

    kit::Label(card, "txt_name", {.at = {68, 92}, .size = {184, 34}, .term = boost.term, .fontSize = 24, .color = ink});
    kit::Label(card, "txt_factor",
               {.at = {68, 50},
                .size = {184, 60},
                .text = boost.FactorText(),
                .fontSize = 48,
                .color = boost.big ? theme::GOLD : Color::Hex(0x2C7BD1)});
    // Built without text: SceneMain_Item::SetText writes the duration. It goes through all of
    // BOOSTS without a null check, so each boost needs its card before that runs.
    shop.txt_effects[boost.index] = &kit::Label(
        card, "txt_effect", {.at = {68, -7}, .size = {184, 54}, .fontSize = 19, .color = ink, .wrap = true});

    auto& button = kit::Button(card, std::string("btn_") + boost.name,
                               {.at = {0, -75}, .size = {304, 68}, .tone = boost.big ? Tone::Premium : Tone::Info});
    Node& price = kit::Panel(*button.face, "price", {.size = {112, 46}, .color = theme::INK}).GetNode();
    kit::Picture(price, "currency", {.at = {-22, 0}, .size = {36, 36}, .art = boost.Currency()});
    // Written out by hand, like the price in the quick bar's info popup; both must match PRICE.
    kit::Label(price, "txt_price", {.at = {24, 0}, .size = {40, 42}, .text = "1", .fontSize = 30});
    SellBoost(shop, button, boost);
}

Button& BuildAdCard(Node& page, const std::string& name, float x, std::string_view term, Sprite art) {
    Node& card = BuildCard(page, name, {x, -360}, 196, Color::Hex(0xDDF7EA));
    kit::Picture(card, "art", {.at = {-96, 34}, .size = {108, 108}, .art = art}).GetNode().Add<Animator>("ui#breathe");
    kit::Label(card, "txt_name",
               {.at = {62, 38}, .size = {190, 100}, .term = term, .fontSize = 22, .color = theme::INK, .wrap = true});
    return kit::Button(card, "btn_" + name,
                       {.at = {0, -55}, .size = {304, 68}, .term = "WatchAd", .icon = theme::AD, .fontSize = 26});
}

void BuildAdCards(SceneMain_Item& shop, Node& page) {
    Button& one = BuildAdCard(page, "adMana", -COLUMN_X, "AdManaOne", "shop/boosts#oneMana");
    one.onClick.Add(shop, SceneMain_Item::ShowAdsForMana);
    // This cover is tied to the ad's cooldown type and isn't kept in the shop, unlike the one for
    // the random-mana ad.
    BuildCooltimeCover(one, eNO_ADS_COOLTIME::shop_mana1);

    Button& some = BuildAdCard(page, "adManaRandom", COLUMN_X, "AdManaRandom", "shop/boosts#manaBag");
    some.onClick.Add(shop, SceneMain_Item::ShowAdsForMana35);
    // Badge and cover are kept in the shop because SetRandomManaTimeText updates both from the
    // stored cooldown.
    shop._markObj = &kit::Badge(*some.face, "mark", {142, 24});
    shop._showAds2Cover = BuildCountdownCover(some);
}

}  // namespace

void SellBoost(SceneMain_Item& shop, Button& button, const Boost& boost) {
    // The boost is copied into the handler, while the shop is held by reference and must still be
    // there when the button is tapped.
    button.onClick.Add(shop, [&shop, boost] { shop.BuyItem(boost); });
    // Appends and doesn't replace, so one boost can have several buttons; DrawCovers updates every
    // cover in its list.
    shop._skillCoolTimeObjects[boost.index].push_back(BuildCountdownCover(button, 38));
}

SceneMain_Item& BuildShopTab(Node& menuParent) {
    Node& page = kit::Page(menuParent, "item", theme::TOP_BAR_BOTTOM);
    // The component has to come first, since the builders below fill its fields.
    auto& shop = page.Add<SceneMain_Item>();
    BuildStall(shop, page);
    for (const Boost& boost : BOOSTS) BuildBoostCard(shop, page, boost);
    BuildAdCards(shop, page);
    return shop;
}
