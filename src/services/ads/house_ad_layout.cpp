/*
 * Builds the screen of the game's own ad and hands it to the ad component that outlives scenes.
 * The whole screen is a click button; on it lie a reel of spots, a bar with the close button and a
 * foot with the countdown. Each showing raises `onOpening`, whose handlers look up the texts again
 * and switch the reel to its next spot. Everything is built once, hidden, and reused by later
 * showings.
 */
#include "platform/scene/scene.h"
#include "services/ads/admob_ads.h"
#include "services/ads/house_ad.h"
#include "ui/kit/kit.h"

namespace {

/// A make-believe product. Its clip moves the product, its prop and its words.
struct Spot {
    const char* title;
    const char* slogan;
    const char* backdrop;
    const char* product;
    const char* prop;
    const char* motion;
};

constexpr Spot SPOTS[] = {
    {"SpotCanTitle", "SpotCanSlogan", "ads/can#backdrop", "ads/can#product", "ui/icons#cash", "ads#can"},
    {"SpotPostTitle", "SpotPostSlogan", "ads/post#backdrop", "ads/post#product", "ads/post#letter", "ads#post"},
    {"SpotBenchTitle", "SpotBenchSlogan", "ads/bench#backdrop", "ads/bench#product", "ads/bench#leaf", "ads#bench"},
};

/// The spot outlives a change of language, so its words are looked up at every showing.
void Translated(HouseAd& ad, Node& parent, std::string name, const kit::LabelSpec& spec) {
    Text& text = kit::Label(parent, std::move(name), spec);
    // The handler keeps the term, not its translation. It also runs for spots that stay hidden, so
    // a spot is already translated when its turn comes.
    ad.onOpening.Add(text, [&text, term = spec.term] { text.Set(Tr(term)); });
}

void BuildSpot(HouseAd& ad, Node& reel, const Spot& spot) {
    Node& node = kit::Group(reel, "spot", {.shown = false});
    node.Add<Animator>(spot.motion);
    kit::Picture(node, "backdrop", {.size = CANVAS, .art = spot.backdrop});
    kit::Picture(node, "product", {.at = {70, -40}, .size = {500, 500}, .art = spot.product});
    kit::Picture(node, "prop", {.at = {70, 200}, .size = {110, 110}, .art = spot.prop});
    kit::Character(node, "presenter", {.at = {-236, -330}, .scale = 1.15f, .machine = "beggar#farewell"});
    Translated(
        ad, node, "txt_title",
        {.at = {0, 410}, .size = {660, 130}, .term = spot.title, .fontSize = 84, .color = theme::GOLD, .outline = 8});
    Node& plate = kit::Panel(node, "slogan", {.at = {0, -446}, .size = {660, 140}, .color = theme::CREAM, .radius = 32})
                      .GetNode();
    Translated(ad, plate, "txt_slogan",
               {.size = {612, 120}, .term = spot.slogan, .fontSize = 36, .color = theme::INK, .wrap = true});
}

/// They take turns.
void BuildSpots(HouseAd& ad, Node& node) {
    Node& reel = kit::Group(node, "reel");
    for (const Spot& spot : SPOTS) BuildSpot(ad, reel, spot);
    // The counter lives inside the handler, so the turn carries over from one showing to the next.
    ad.onOpening.Add(ad, [&reel, shown = 0]() mutable {
        // With three spots, openings 0, 1, 2 and 3 show spots 0, 1, 2 and 0. The number is also
        // the child's index, as the reel holds nothing but the spots, in table order.
        const int next = shown++ % std::ssize(SPOTS);
        for (int i = 0; i < std::ssize(SPOTS); ++i) reel.Child(i).SetShown(i == next);
    });
}

void BuildFrame(HouseAd& ad, Node& node) {
    Node& bar = kit::Group(node, "bar", kit::Band(CANVAS.y / 2, 530));
    // Makes the bar itself a target for touches; the ad's click button covers the whole node
    // behind it.
    bar.hittable = true;
    bar.Add<Wash>(theme::INK);
    Node& tag = kit::Panel(bar, "tag", {.at = {-230, 0}, .size = {220, 56}, .color = theme::GOLD}).GetNode();
    Translated(ad, tag, "txt_label", {.size = {196, 48}, .term = "HouseAdLabel", .color = theme::INK});
    Translated(
        ad, bar, "txt_hint",
        {.at = {76, 0}, .size = {360, 80}, .term = "HouseAdHint", .fontSize = 22, .color = theme::LILAC, .wrap = true});
    kit::Button(bar, "btn_closeAd", {.at = {310, 0}, .size = {72, 68}, .icon = "ui/icons#close", .tone = Tone::Danger})
        .onClick.Add(ad, [&ad] { ad.Close(); });

    Node& foot = kit::Group(node, "foot", kit::Band(-550, -CANVAS.y / 2));
    foot.Add<Wash>(theme::INK);
    // The playing spot writes to both widgets without a null check, so they must be set before the
    // first showing.
    ad.progress = &kit::Gauge(foot, "progress", {.at = {-34, 0}, .size = {600, 30}}, theme::MINT);
    ad.txt_secondsLeft = &kit::Label(foot, "txt_secondsLeft", {.at = {310, 0}, .size = {64, 60}, .fontSize = 40});
}

HouseAd& BuildHouseAd(Node& parent) {
    Node& node = kit::Group(parent, "houseAd", {.size = CANVAS, .shown = false});
    auto& ad = node.Add<HouseAd>();
    node.Add<Button>().onClick.Add(ad, [&ad] { ad.Click(); });
    BuildSpots(ad, node);
    BuildFrame(ad, node);
    return ad;
}

}  // namespace

AdmobAds& KeepAdmobAds() {
    if (AdmobAds::Exists()) return AdmobAds::Instance();
    Node& node = Scene::Instance().Kept().AddChild("admob");
    // The ad is built first, as an argument, so the component receives a complete network.
    return node.Add<AdmobAds>(BuildHouseAd(node));
}
