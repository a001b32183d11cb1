#include "mainscreen/scene_main.h"
#include "mainscreen/shop/boost.h"
#include "mainscreen/shop/boost_effects.h"
#include "ui/kit/kit.h"

namespace {

/// The stage, and what shows behind the rounded corners of the bars around it.
constexpr kit::Box STAGE{{0, 184}, {720, 720}, false};

/// Makes its node's picture fall without end.
class Rain : public Component {
public:
    Rain(Image& image, float heightsPerSecond) : image(image), speed(heightsPerSecond) {}

    void Update() override { image.scroll.y = std::fmod(image.scroll.y - speed * FRAME_SECONDS, 1.f); }

private:
    Image& image;
    float speed;
};

/// It is no child of Pellwick's, or it would be rasterised anew at every step of his growth.
class Aura : public Component {
public:
    Node* beggar = nullptr;
    Node* normal = nullptr;
    Node* big = nullptr;

    void LateUpdate() override {
        const SceneMain& screen = SceneMain::Instance();
        GetNode().position = beggar->position + Vec2{0, 128 * beggar->scale.y};
        normal->SetShown(screen.onBoostCashPerTab && !screen.onBigBoostCashPerTab);
        big->SetShown(screen.onBigBoostCashPerTab);
    }
};

Node& BuildScenery(Node& bg, std::string name, Sprite art) {
    Node& node = kit::Group(bg, std::move(name), STAGE);
    node.Add<Animator>("shop#fadeIn");
    kit::Picture(node, "scenery", {.size = STAGE.size, .art = art});
    return node;
}

void AddRain(Node& scenery, Sprite art, float speed) {
    Image& rain = kit::Picture(scenery, "rain", {.size = STAGE.size, .art = art});
    rain.GetNode().Add<Rain>(rain, speed);
}

void AddSearchlight(Node& scenery, float x, const char* motion) {
    Node& beam =
        kit::Picture(scenery, "beam", {.at = {x, 60}, .size = {150, 420}, .art = "shop/effects#beam"}).GetNode();
    beam.pivot = {0.5f, 0};
    beam.Add<Animator>(motion);
}

Node& BuildGlow(Node& aura, std::string name, float size, Color color, Sprite ring) {
    Node& node = kit::Group(aura, std::move(name), {.shown = false});
    node.Add<Animator>("shop#aura");
    kit::Picture(node, "rays", {.size = {size, size}, .art = "shop/effects#rays"}).color = color.WithAlpha(0.7f);
    kit::Picture(node, "ring", {.size = Vec2{size, size} * 0.86f, .art = ring});
    return node;
}

}  // namespace

SceneMain_Background& BuildBoostBackgrounds(Node& bg) {
    auto& background = bg.Add<SceneMain_Background>();
    background.boost = &BuildScenery(bg, "boost", "shop/street_party#scenery");
    AddRain(*background.boost, "shop/street_party#rain", 0.3f);

    background.bigBoost = &BuildScenery(bg, "bigBoost", "shop/gold_rush#scenery");
    AddSearchlight(*background.bigBoost, -200, "shop#sweepLeft");
    AddSearchlight(*background.bigBoost, 200, "shop#sweepRight");
    AddRain(*background.bigBoost, "shop/gold_rush#rain", 0.55f);
    return background;
}

void BuildBoostAura(Node& beggar) {
    Node& node = kit::Group(*beggar.Parent(), "boostAura");
    node.SetSiblingIndex(beggar.SiblingIndex());
    auto& aura = node.Add<Aura>();
    aura.beggar = &beggar;
    aura.normal = &BuildGlow(node, "normal", 520, theme::BLUE, "shop/effects#manaRing");
    aura.big = &BuildGlow(node, "big", 640, theme::GOLD, "shop/effects#goldRing");
}

Node& BuildBuffBar(Node& parent) {
    Node& bar = kit::Group(parent, "buffBar");
    for (const Boost& boost : BOOSTS) {
        // Two boosts of one kind never run together, so they share a place.
        const Vec2 at{-282, boost.IsPerTab() ? 470.f : 414.f};
        Node& pill =
            kit::Panel(bar, boost.name, {.at = at, .size = {140, 50}, .color = theme::INK, .shown = false}).GetNode();
        pill.Add<Animator>("ui#slideFromLeft");
        kit::Picture(pill, "art", {.at = {-42, 0}, .size = {50, 50}, .art = boost.art})
            .GetNode()
            .Add<Animator>("ui#pulse");
        kit::Label(pill, "txt_factor",
                   {.at = {24, 0},
                    .size = {78, 44},
                    .text = boost.FactorText(),
                    .color = boost.big ? theme::GOLD : theme::SKY});
    }
    return bar;
}
