/*
 * Runs the life in the tank. Showing the pool reads how many fish of each kind the player has,
 * caps the counts, and shows that many, making only those that earlier showings did not. Each fish
 * starts its own swimming routine when shown, and stops and parks when hidden, so the pool never
 * moves a fish itself. Bubbles work apart from the pool and loop from floor to surface.
 */
#include "minigames/aquarium/aquarium_tank.h"

#include <algorithm>
#include <cmath>

#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "ui/kit/kit.h"
#include "ui/sound_mgr.h"

namespace {

/// Swim values of a kind: horizontal and vertical speed ranges, in units per step, and how far it climbs before
/// turning.
struct Swim {
    float minX, maxX, minY, maxY, turn;
};

// One entry for each kind, in the order of FishesList, as with SIZES below; a fish picks its entry
// by `m_FishNumber`.
constexpr std::array<Swim, DataFish::FishesCount> SWIMS{{{0.6f, 0.8f, 0.1f, 0.15f, 30},
                                                         {0.6f, 0.8f, 0.1f, 0.15f, 30},
                                                         {0.2f, 0.4f, 0.1f, 0.15f, 30},
                                                         {0.2f, 0.4f, 0.1f, 0.15f, 30},
                                                         {0.2f, 0.4f, 0.1f, 0.15f, 30},
                                                         {0.2f, 0.4f, 0.1f, 0.15f, 30},
                                                         {0.2f, 0.4f, 0.1f, 0.15f, 30},
                                                         {1, 1.2f, 0.25f, 0.3f, 10},
                                                         {1, 1.2f, 0.25f, 0.3f, 10},
                                                         {0.2f, 0.4f, 0.15f, 0.2f, 20}}};

/// Drawn size of each kind in the tank's units, from the little red fish to the whale.
constexpr std::array<Vec2, DataFish::FishesCount> SIZES{{{120, 80},
                                                         {120, 80},
                                                         {160, 160},
                                                         {130, 96},
                                                         {110, 140},
                                                         {100, 160},
                                                         {140, 130},
                                                         {240, 120},
                                                         {260, 130},
                                                         {400, 210}}};

// At 50 steps a second, 1.2 units a step comes to 60 units a second for the fastest kinds.
constexpr Ticks SWIM_STEP = Seconds(0.02);
constexpr Ticks RISE_STEP = Seconds(0.01);
/// Close enough to the target to turn for the next.
constexpr float ARRIVED = 3;

}  // namespace

// Turns a name into the kind's index. An unknown name leaves `m_FishNumber` as it was.
void FishisInAquarium::SetName(std::string_view name) {
    const auto& names = FishPoolOfAquarium::FishesList;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) m_FishNumber = static_cast<int>(found - names.begin());
}

void FishisInAquarium::OnShow() {
    Start(Swim());
}

void FishisInAquarium::OnHide() {
    MoveStop();
}

// Stopping the routine before parking matters, since a running one would go on moving the fish
// from there. It also means that only one Swim drives a fish after it is shown again.
void FishisInAquarium::MoveStop() {
    StopRoutines();
    GetNode().position = PARKED;
}

void FishisInAquarium::FaceTarget() {
    // Drawn facing right; turned about the upright axis to face left.
    GetNode().scale.x = targetX < startX ? -1.f : 1.f;
}

Routine FishisInAquarium::Swim() {
    // The leading colons are needed because inside this class plain `Swim` means the method.
    const ::Swim& swim = SWIMS[m_FishNumber];
    AddPos = {Random::Range(swim.minX, swim.maxX), Random::Range(swim.minY, swim.maxY)};
    // The upper bound is left out for whole numbers, so this is 0 or 1, an even chance.
    const bool right = Random::Range(0, 2) == 1;
    Node& node = GetNode();
    node.position = {right ? Random::Range(0.f, 320.f) : Random::Range(LEFT, -100.f), Random::Range(BOTTOM, TOP)};
    startX = node.position.x;
    targetX = Random::Range(LEFT, RIGHT);
    float climbed = 0;
    FaceTarget();
    for (;;) {
        // The largest step is 1.2 units, far less than the 6 that this window spans, so a fish
        // can't leap over its target.
        if (std::abs(node.position.x - targetX) < ARRIVED) {
            node.position.x = targetX;
            startX = targetX;
            targetX = Random::Range(LEFT, RIGHT);
            FaceTarget();
        }
        // The direction comes from where this leg began, not from where the fish is now, so it
        // stays the same until the next target is chosen.
        node.position.x += startX < targetX ? AddPos.x : -AddPos.x;
        node.position.y += AddPos.y;
        climbed += AddPos.y;
        // Keeps the fish within about `turn` units above or below its starting height. With a turn
        // of 10 and 0.25 a step, the 41st step reaches 10.25 and flips the sign; the next one is
        // back at 10, which is not over the limit, so it doesn't flip again.
        if (climbed > swim.turn || climbed < -swim.turn) AddPos.y = -AddPos.y;
        co_await Wait(SWIM_STEP);
    }
}

// The caps limit only what is drawn. The player's record is read and not changed, and a negative
// count becomes 0.
void FishPoolOfAquarium::LoadAndLimitFish() {
    const DataFish& fish = DataMgr::Instance().m_DataFish;
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        m_HaveFish[kind] = std::clamp(fish.GetFishCount(kind), 0, CAPS[kind]);
    }
}

void FishPoolOfAquarium::OnShow() {
    LoadAndLimitFish();
    ReGenerate();
}

void FishPoolOfAquarium::OnHide() {
    AllActiveOff();
}

// Fish are kept between showings. With two made and five wanted, the first two are shown again and
// three more are made. It only ever shows fish, so those beyond the wanted number stay hidden
// because AllActiveOff hid them before.
void FishPoolOfAquarium::ReGenerate() {
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        auto& pool = m_FishesPool[kind];
        for (int i = 0; i < m_HaveFish[kind]; ++i) {
            FishisInAquarium& fish = i < Made(kind) ? *pool[i] : MakeFish(kind);
            fish.GetNode().Show();
        }
    }
}

void FishPoolOfAquarium::AllActiveOff() {
    for (const auto& pool : m_FishesPool) {
        for (FishisInAquarium* fish : pool) fish->GetNode().Hide();
    }
}

FishisInAquarium& FishPoolOfAquarium::MakeFish(int kind) {
    const std::string name = std::string(FishesList[kind]) + "(" + std::to_string(Made(kind)) + ")";
    const std::string_view art = DataFish::FishesList[kind];
    // Made hidden, so that the fish doesn't start to swim before its kind is set below; ReGenerate
    // shows it afterwards.
    Image& picture = kit::Picture(GetNode(), name,
                                  {.size = SIZES[kind], .art = "minigames/fish#" + std::string(art), .shown = false});
    auto& fish = picture.GetNode().Add<FishisInAquarium>();
    fish.m_FishName = FishesList[kind];
    // Looks the kind up again by name in the pool's own list, which has to match the order of
    // DataFish::FishesList used for the art.
    fish.SetName(fish.m_FishName);
    fish.GetNode().position = FishisInAquarium::PARKED;
    m_FishesPool[kind].push_back(&fish);
    return fish;
}

void Bubble::OnShow() {
    Start(MoveUp());
    // Started by the bubbles, which are there even when the player has no fish, so an empty tank
    // has its sound too.
    SoundMgr::Instance().PlayBg(eBG_SOUND::Aquarium);
}

Routine Bubble::MoveUp() {
    Node& node = GetNode();
    for (;;) {
        co_await Wait(RISE_STEP);
        // Back to the floor of the bubble column, whose own height is 0 there. The check comes
        // before the step, so a bubble may pass the surface by one step before it returns.
        if (node.position.y > SURFACE) node.position.y = 0;
        node.position.y += RISE;
    }
}
