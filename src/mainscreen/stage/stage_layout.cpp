/*
 * Assembles the street: background, kid, part-timers, beggar, speech bubbles and tap coins. The
 * pieces are made under one stage node, and pointers to those that the game uses later are handed
 * to SceneMain and UIMgr as they are built. Nothing is started here; the coins, for instance, are
 * only made when the spawner is set up.
 */
#include "mainscreen/stage/stage.h"

#include "core/records/data_alba.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/shop/boost_effects.h"
#include "mainscreen/stage/cast.h"
#include "mainscreen/stage/character_dialog.h"
#include "mainscreen/stage/coin_spawner.h"
#include "mainscreen/stage/kids.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

constexpr int BUBBLE_COUNT = 3;
constexpr float ALBA_SCALE = 0.52f;

/// A chequerboard around Pellwick, so that nobody hides anybody, filled from the middle outwards.
constexpr Vec2 ALBA_PLACES[DataAlba::ALBA_MAX_NUM] = {
    {-140, 5},   {140, 5},    {-192, 120}, {192, 120},  {-245, 5},  {245, 5},    {-88, 135}, {88, 135},   {-192, -110},
    {192, -110}, {-140, 238}, {140, 238},  {-297, 120}, {297, 120}, {-245, 238}, {245, 238}, {-297, -95}, {297, -110},
};

// Makes the animated picture first and then adds the actor to the same node, so that moving the
// actor moves the picture. `m_Animator` is set after Add returns, which means that a T's
// constructor can't use it yet.
template <class T, class... Args>
T& AddActor(Node& parent, std::string name, const kit::CharacterSpec& spec, Args... args) {
    Animator& animator = kit::Character(parent, std::move(name), spec);
    T& actor = animator.GetNode().Add<T>(args...);
    actor.m_Animator = &animator;
    return actor;
}

SpeechBubble& BuildBubble(Node& parent) {
    Node& node = kit::Group(parent, "bubble", {.shown = false});
    node.Add<Animator>("ui#bubbleIn");
    auto& bubble = node.Add<SpeechBubble>();
    kit::Picture(node, "tail", {.at = {0, 2}, .size = {30, 20}, .art = "ui/icons#bubbleTail"});
    bubble.body = &kit::Panel(node, "body", {.at = {0, 10}, .size = {360, 56}}).GetNode();
    // Anchored at the middle of its lower edge, the body grows upwards from the tail however many
    // lines it holds. SpeechBubble::Area counts on this when it adds half the height to find the
    // centre.
    bubble.body->pivot = {0.5f, 0};
    bubble.txt_dialog =
        &kit::Label(*bubble.body, "txt_dialog", {.size = {340, 64}, .fontSize = 24, .color = theme::INK, .wrap = true});
    return bubble;
}

Animator& BuildCoin(Node& spawner) {
    Node& coin = kit::Group(spawner, "coin", {.shown = false});
    kit::Picture(coin, "sparkle", {.size = {96, 96}, .art = "ui/icons#sparkle"});
    kit::Picture(coin, "small", {.size = {34, 34}, .art = theme::CASH});
    kit::Picture(coin, "large", {.size = {52, 52}, .art = theme::CASH});
    // The new coin is already among the spawner's children, so the count is 1 for the first, which
    // takes the left animation, 2 for the second, which takes the right, and so on by turns.
    return coin.Add<Animator>(spawner.Children().size() % 2 ? "ui#coinLeft" : "ui#coinRight");
}

}  // namespace

Node& BuildStage(SceneMain& screen, UIMgr& ui, Node& parent) {
    Node& stage = kit::Group(parent, "gameScreenParent");
    Image& bg = kit::Picture(stage, "bg", {.size = CANVAS, .art = "backdrops/street", .fit = Image::Fit::Cover});
    screen.bg = &bg;
    screen.background = &BuildBoostBackgrounds(bg.GetNode());

    // The kid comes after the part-timers in CAST: with eighteen of them the index is 18, which
    // gives "dancers/kid#dancer".
    screen.kids = &AddActor<Kids>(stage, "kids",
                                  {.at = {0, 262}, .scale = 0.44f, .machine = DancerMachine(DataAlba::ALBA_MAX_NUM)});
    screen.albaParent = &kit::Group(stage, "albaParent");
    for (int i = 0; i < DataAlba::ALBA_MAX_NUM; ++i) {
        // One index serves as node name, place, dancer and constructor argument, so ALBA_PLACES
        // and CAST must keep the same order of part-timers.
        AddActor<Alba>(*screen.albaParent, std::to_string(i), {ALBA_PLACES[i], ALBA_SCALE, DancerMachine(i), false}, i);
    }
    screen.beggar = &AddActor<Beggar>(stage, "beggar", {.at = {0, -100}, .scale = 0.88f, .machine = "beggar#beggar"});
    BuildBoostAura(screen.beggar->GetNode());

    screen.characterDialog = &kit::Group(stage, "characterDialog").Add<CharacterDialog>();
    // This count is also the limit on characters speaking at once: while three bubbles are up, a
    // fourth line is dropped.
    for (int i = 0; i < BUBBLE_COUNT; ++i) {
        screen.characterDialog->dialogArr.push_back(&BuildBubble(screen.characterDialog->GetNode()));
    }

    ui._coinSpawner = &kit::Group(stage, "coinSpawner").Add<CoinSpawner>();
    // Only stored here. It must be in place before InfoSetting runs, which calls it once for each
    // coin in the ring.
    ui._coinSpawner->makeCoin = BuildCoin;
    ui._coinSpawner->_spawnPos = {80, 10};
    BuildTapText(ui, stage);
    return stage;
}
