#include "platform/scene/scene.h"
#include "services/ads/admob_ads.h"
#include "services/ads/house_ad.h"
#include "ui/kit/kit.h"

namespace {

/// The spot outlives a change of language, so its words are looked up at every showing.
void Translated(HouseAd& ad, Node& parent, std::string name, const kit::LabelSpec& spec) {
    Text& text = kit::Label(parent, std::move(name), spec);
    ad.onOpening.Add(text, [&text, term = spec.term] { text.Set(Tr(term)); });
}

void BuildFrame(HouseAd& ad, Node& node) {
    Node& bar = kit::Group(node, "bar", kit::Band(CANVAS.y / 2, 530));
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
    ad.progress = &kit::Gauge(foot, "progress", {.at = {-34, 0}, .size = {600, 30}}, theme::MINT);
    ad.txt_secondsLeft = &kit::Label(foot, "txt_secondsLeft", {.at = {310, 0}, .size = {64, 60}, .fontSize = 40});
}

HouseAd& BuildHouseAd(Node& parent) {
    Node& node = kit::Group(parent, "houseAd", {.size = CANVAS, .shown = false});
    auto& ad = node.Add<HouseAd>();
    node.Add<Button>().onClick.Add(ad, [&ad] { ad.Click(); });
    kit::Picture(node, "backdrop", {.size = CANVAS, .art = "loading", .fit = Image::Fit::Cover});
    kit::Character(node, "hero", {.at = {0, -300}, .scale = 1.8f, .machine = "beggar#beggar"});
    BuildFrame(ad, node);
    return ad;
}

}  // namespace

AdmobAds& KeepAdmobAds() {
    if (AdmobAds::Exists()) return AdmobAds::Instance();
    Node& node = Scene::Instance().Kept().AddChild("admob");
    return node.Add<AdmobAds>(BuildHouseAd(node));
}
