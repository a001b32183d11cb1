/*
 * Builds the pictures that go with running boosts: a street scenery for the per-second kind, a
 * glow behind Pellwick for the per-tap kind, and a bar of small pills. The two sceneries are
 * handed back in SceneMain_Background, which switches between them when told to. The aura instead
 * reads SceneMain's boost flags in its own LateUpdate. Rain and Aura are the moving parts written
 * in code; the other motion comes from named Animator clips.
 */
#include "mainscreen/scene_main.h"
#include "mainscreen/shop/boost.h"
#include "mainscreen/shop/boost_effects.h"
#include "ui/kit/kit.h"

namespace {

/// The stage, and what shows behind the rounded corners of the bars around it.
constexpr kit::Box STAGE{{0, 184}, {720, 720}, false};
constexpr int GEM_COUNT = 8;

/// Makes its node's picture fall without end.
class Rain : public Component {
public:
    Rain(Image& image, float heightsPerSecond) : image(image), speed(heightsPerSecond) {}

    // std::fmod keeps the sign, so a falling scroll stays between -1 and 0 and loses no float
    // precision however long it runs. At 0.3 heights a second one full turn takes about 3.3
    // seconds.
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
        // The offset grows with him: 128 units at scale 1, 192 at scale 1.5. Copying his position
        // works because both nodes have the same parent.
        GetNode().position = beggar->position + Vec2{0, 128 * beggar->scale.y};
        // A big boost sets both flags of its kind, so the normal glow must also ask that the big
        // one is off.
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
        kit::Picture(scenery, "beam", {.at = {x, 76}, .size = {110, 308}, .art = "shop/effects#beam"}).GetNode();
    // Pivoted at the middle of its edge at y = 0, the beam swings about that end and not about its
    // centre.
    beam.pivot = {0.5f, 0};
    beam.Add<Animator>(motion);
}

/// Only the small gems turn: turning the large picture would cost the software renderer most of a frame.
Node& BuildGlow(Node& aura, std::string name, float size, Sprite glow, Sprite gem) {
    Node& node = kit::Group(aura, std::move(name), {.shown = false});
    kit::Picture(node, "glow", {.size = {size, size}, .art = glow});
    Node& ring = kit::Group(node, "ring");
    ring.Add<Animator>("shop#aura");
    for (int i = 0; i < GEM_COUNT; ++i) {
        Node& spoke = kit::Group(ring, "spoke");
        // Eight spokes stand 45 degrees apart; spoke 3 is at 135. The gem is set off along the
        // spoke, so this rotation alone spreads the gems round the ring.
        spoke.rotation = 360.f * i / GEM_COUNT;
        // Distance and size follow the glow: at size 520 a gem is 52 wide and sits 208 from the
        // centre.
        kit::Picture(spoke, "gem", {.at = {0, size * 0.4f}, .size = Vec2{size, size} / 10, .art = gem});
    }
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
    // Taking his place among the siblings puts the aura directly before him in their order.
    node.SetSiblingIndex(beggar.SiblingIndex());
    auto& aura = node.Add<Aura>();
    // LateUpdate uses these three pointers without a null check, so all must be set before the
    // first frame.
    aura.beggar = &beggar;
    aura.normal = &BuildGlow(node, "normal", 520, "shop/effects#manaGlow", theme::MANA);
    aura.big = &BuildGlow(node, "big", 600, "shop/effects#goldGlow", theme::GOLD_MANA);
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
