/*
 * Swims the river's fish and keeps its slots filled. Showing a fish starts its swim, and a swim
 * that runs its course asks the pool to reset the slot, which idles that fish and places another.
 * A fish on the hook has its swim stopped, so its slot stays put until the fishing game resets it.
 */
#include "minigames/river/fish_pool.h"

#include "minigames/river/fish_kinds.h"
#include "platform/base/random.h"
#include "ui/kit/kit.h"

namespace {

/// Drawn facing left; the big ones are big.
constexpr std::array<Vec2, DataFish::FishesCount> FISH_SIZES{
    {{96, 72}, {96, 72}, {110, 110}, {96, 80}, {80, 100}, {96, 130}, {100, 100}, {180, 90}, {190, 100}, {240, 140}}};

}  // namespace

void Fish::OnShow() {
    Start(Swim());
}

// Clears what the hook left behind, so an idle fish can be placed again upright.
void Fish::OnHide() {
    hooked = false;
    GetNode().position = OFF_STAGE;
    GetNode().rotation = 0;
}

void Fish::Catched() {
    hooked = true;
    StopRoutines();
    // The art faces left, so undoing the mirroring lets one angle hang every turning fish head
    // down.
    GetNode().scale.x = 1;
    if (FISH_KINDS[kind].turnsOnHook) GetNode().rotation = -90;
}

Routine Fish::Swim() {
    co_await Wait(Seconds(Random::Range(0.f, 1.f)));
    const FishKind& swim = FISH_KINDS[kind];
    AddPos = {Random::Range(swim.minSpeedX, swim.maxSpeedX), Random::Range(swim.minSpeedY, swim.maxSpeedY)};
    float heading = Random::Range(0, 2) == 1 ? -1.f : 1.f;
    const float startY = Random::Range(-250.f, 150.f);
    Node& node = GetNode();
    // Enters at the edge opposite its heading: a fish going right starts at x = -570.
    node.position = {-heading * EDGE, startY};
    float drift = 0;
    node.scale.x = heading < 0 ? 1 : -1;
    // Frames and swim steps differ in length: each frame takes the steps that have fallen due.
    Ticks due{};
    for (int legs = 2 * LAPS; legs > 0;) {
        co_await NextFrame();
        // Leftover time is carried on: with frames of 25 ticks the third brings 75, takes one step
        // of 60 and keeps 15. The check on legs drops steps still due once the last leg is over.
        for (due += FRAME; due >= STEP && legs > 0; due -= STEP) {
            if (!Step(heading, startY, drift, swim.turnLimit)) continue;
            heading = -heading;
            node.scale.x = heading < 0 ? 1 : -1;
            // The turn takes the first step of the next leg at once.
            if (--legs > 0) Step(heading, startY, drift, swim.turnLimit);
        }
    }
    pool->ResetFish(ListIndex);
}

bool Fish::Step(float heading, float startY, float& drift, float limit) {
    Node& node = GetNode();
    node.position = node.position + AddPos * heading;
    // Multiplying by the heading lets one test serve both edges.
    if (node.position.x * heading > EDGE) {
        node.position = {heading * EDGE, startY};
        return true;
    }
    drift += AddPos.y;
    // With a limit of 5 and 0.8 a step, the seventh step reaches 5.6 and turns the drift, and the
    // next brings it back to 4.8.
    if (drift > limit || drift < -limit) AddPos.y = -AddPos.y;
    return false;
}

void FishPool::FishGenerate() {
    // Read once before the loop, because filling a slot can take a fish from this very list and
    // change the answer midway.
    const bool reuse = !m_FishesPool[0].empty();
    for (int i = 0; i < SLOTS; ++i) reuse ? AddFish(i) : Place(NewFish(FirstFillKind(Random::Range(0, 100))), i);
}

void FishPool::AddFish(int index) {
    const int kind = RefillKind(Random::Range(0, 101));
    std::vector<Fish*>& idle = m_FishesPool[kind];
    if (idle.empty()) return Place(NewFish(kind), index);
    Fish& fish = *idle.front();
    idle.erase(idle.begin());
    Place(fish, index);
}

void FishPool::ResetFish(int index) {
    Fish* fish = m_InGameFish[index];
    if (!fish) return;
    // Idled before the refill, so the draw may bring the same fish straight back; the Hide before
    // it lets Place's Show start a new swim.
    m_FishesPool[fish->kind].push_back(fish);
    m_InGameFish[index] = nullptr;
    fish->GetNode().Hide();
    AddFish(index);
}

void FishPool::AllStopFunc() {
    // Taken by reference to the slot's pointer, so setting it to null empties the slot. Unlike
    // ResetFish, nothing is put in its place.
    for (Fish*& fish : m_InGameFish) {
        if (!fish) continue;
        m_FishesPool[fish->kind].push_back(fish);
        fish->GetNode().Hide();
        fish = nullptr;
    }
}

Fish& FishPool::NewFish(int kind) {
    // Made hidden, so that kind and pool are set before a Show starts the swim that reads them.
    const std::string name(DataFish::FishesList[kind]);
    Node& node = kit::Picture(*water, name, {.size = FISH_SIZES[kind], .art = "minigames/fish#" + name, .shown = false})
                     .GetNode();
    node.position = Fish::OFF_STAGE;
    Fish& fish = node.Add<Fish>();
    fish.kind = kind;
    fish.pool = this;
    return fish;
}

void FishPool::Place(Fish& fish, int index) {
    m_InGameFish[index] = &fish;
    // Set before Show, since the swim hands this index back to ResetFish when it ends.
    fish.ListIndex = index;
    fish.GetNode().Show();
}
