/*
 * Runs the park's hurdle game on two clocks: the frame update moves the hurdles and the ground,
 * while the physics step adds distance, tests for a hit and raises the speed. `isGameOver` gates
 * both, being true from `CreateGame` until `StartRun` and again after a hit. Beside them a routine
 * begun by `StartRun` takes hidden hurdles from the pool and queues them on `hurdleList`. `Init`
 * has to come first, since it fills that pool. On a hit, `GameOver` judges the best, pays and
 * saves before it tells the player.
 */
#include "minigames/runner/running_game.h"

#include <algorithm>
#include <cmath>

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

namespace {

// Shorter than the smallest gap between hurdles, 1.3 - 0.5 = 0.8 s of travel, so hurdles queue up
// ahead of the runner until the pool is used up; after that a new one comes only when an old one
// is freed.
constexpr auto SPAWN_TIME = 500ms;
/// A new hurdle follows the last one by this many seconds of travel, give or take half a second.
constexpr float SPAWN_GAP = 1.3f;
constexpr float SPAWN_SPREAD = 0.5f;
/// With the course empty, a hurdle comes in this far right, plus a draw from the span after it.
constexpr float FIRST_X = 360;
constexpr float FIRST_SPREAD_MIN = 500;
constexpr float FIRST_SPREAD_MAX = 1300;

// A reference into the town's data, so assigning to it changes the record itself; `Save` still has
// to follow.
float& Best() {
    return DataMgr::Instance().town.parkGameBestScore;
}

std::string Metres(float metres) {
    return F1(metres) + " M";
}

}  // namespace

bool RunningGame::Touches(Vec2 hurdle, Vec2 figure) {
    // The shift by half of REACH_X puts the window on one side of him: with his x at -200, a
    // hurdle counts between -250 and -200, both ends excluded. Heights are compared foot to foot,
    // so at 119 above he is still caught and at 120 he is clear.
    return std::abs(hurdle.x - figure.x + REACH_X / 2) < REACH_X / 2 && std::abs(figure.y - hurdle.y) < CLEAR_Y;
}

int RunningGame::MoveHurdles(std::vector<Node*>& hurdles, float dx) {
    for (Node* hurdle : hurdles) hurdle->position.x -= dx;
    // Taken off after the walk, so that none is skipped when its neighbour goes.
    return static_cast<int>(std::erase_if(hurdles, [](Node* hurdle) {
        if (hurdle->position.x >= GONE_X) return false;
        // Hiding is what frees a hurdle, as `SpawnHurdle` picks from the hidden ones.
        hurdle->Hide();
        return true;
    }));
}

void RunningGame::Init() {
    hurdlePool = {};
    for (const auto& hurdle : hurdlePoolParent->Children()) {
        hurdlePool.push_back(hurdle.get());
        hurdle->Hide();
    }
    btn_gameStart->onClick.Add(*this, [this] { StartRun(); });
    btn_gameRestart->onClick.Add(*this, [this] { Restart(); });
    btn_gameExit->onClick.Add(*this, [this] { ExitGame(); });
    characterAnim->onEvent.Add(*this, [this](const std::string& name) {
        if (name == "JumpFalse") JumpFalse();
    });
    currentHurdleNum = 0;
}

void RunningGame::CreateGame() {
    GetNode().Show();
    obj_btn_Jump->Hide();
    btn_gameRestart->GetNode().Hide();
    btn_gameExit->GetNode().Hide();
    txt_newBest->GetNode().Hide();
    btn_gameStart->GetNode().Show();
    SoundMgr::Instance().PauseBG();
    characterAnim->SetBool("fallen", false);
    characterAnim->Restart();
    InputMgr::Instance().isMiniGame = true;
    // Holds both updates still until `StartRun`, so no distance runs while the start card is up.
    isGameOver = true;
    moveSpeed = START_SPEED;
    score = 0;
    txt_score->Set(Metres(score));
    ShowBestScore();
}

void RunningGame::StartRun() {
    // The routine waits SPAWN_TIME before it first reads `isGameOver`, so it can be started while
    // the flag is still true.
    Start(SpawnHurdles());
    btn_gameStart->GetNode().Hide();
    obj_btn_Jump->Show();
    isGameOver = false;
    isJump = false;
}

void RunningGame::Restart() {
    obj_btn_Jump->Show();
    isJump = false;
    CreateGame();
}

void RunningGame::ExitGame() {
    GetNode().Hide();
    SoundMgr::Instance().PlayBg(eBG_SOUND::town);
    StopRoutines();
    InputMgr::Instance().isMiniGame = false;
}

void RunningGame::Jump() {
    if (isJump) return;
    rigidBody->AddForce({0, JUMP_FORCE});
    // Cleared by the jump clip's event or by a new run, not by his landing.
    isJump = true;
    characterAnim->SetTrigger("isJump");
    SoundMgr::Instance().JumpPlay();
}

void RunningGame::Update() {
    if (isGameOver) return;
    // One step serves hurdles and ground alike. The scroll counts in widths of the ground picture,
    // so at 720 units wide a step of 7.2 shifts it by 0.01, and the remainder keeps it within one
    // width however long the run.
    const float dx = moveSpeed * FRAME_SECONDS;
    currentHurdleNum -= MoveHurdles(hurdleList, dx);
    // The ground keeps pace with the hurdles that stand on it.
    bg->scroll.x = std::fmod(bg->scroll.x - dx / bg->GetNode().size.x, 1.f);
}

void RunningGame::FixedUpdate() {
    if (isGameOver) return;
    // Added before the collision check, so that a hit is paid on the same distance the label shows
    // next. At the start speed this comes to 350 * 0.005 = 1.75 metres a second.
    score += moveSpeed * PHYSICS_STEP_SECONDS * METRES_PER_UNIT;
    CheckCollision();
    txt_score->Set(Metres(score));
    moveSpeed += SPEED_STEP;
}

void RunningGame::CheckCollision() {
    // Before the first hurdle comes there is nothing to meet.
    if (hurdleList.empty()) return;
    Node* oldest = hurdleList.front();
    // Hurdle positions are relative to the pool's node, so his is brought into the same space:
    // standing at (-200, -222) with the pool at (0, -222), he is at (-200, 0).
    const Vec2 figure = character->position - hurdlePoolParent->position;
    if (!Touches(oldest->position, figure)) return;
    --currentHurdleNum;
    // The hurdle he hit leaves the course, since the next run keeps the list and would otherwise
    // begin with him still touching it.
    oldest->Hide();
    hurdleList.erase(hurdleList.begin());
    GameOver();
}

Routine RunningGame::SpawnHurdles() {
    co_await Wait(SPAWN_TIME);
    while (!isGameOver) {
        SpawnHurdle();
        co_await Wait(SPAWN_TIME);
    }
}

void RunningGame::SpawnHurdle() {
    const auto free = std::ranges::find_if(hurdlePool, [](Node* hurdle) { return !hurdle->IsShownItself(); });
    if (free == hurdlePool.end()) return;
    Vec2 at;
    if (hurdleList.empty()) {
        // Between 860 and 1660, which gives him about three seconds at the least before the first
        // hurdle arrives.
        at = {FIRST_X + Random::Range(FIRST_SPREAD_MIN, FIRST_SPREAD_MAX), 0};
    } else {
        const Node& last = *hurdleList.back();
        // Gap and spread both grow with the speed, so the time between hurdles holds while the
        // distance widens: at 350 it is 455 give or take 175, thus 280 to 630 units.
        const float spread = SPAWN_SPREAD * moveSpeed;
        at = {last.position.x + moveSpeed * SPAWN_GAP + Random::Range(-spread, spread), last.position.y};
    }
    (*free)->position = at;
    (*free)->Show();
    hurdleList.push_back(*free);
    ++currentHurdleNum;
}

void RunningGame::GameOver() {
    characterAnim->SetTrigger("isFail");
    characterAnim->SetBool("fallen", true);
    // Stops both updates, so that no second hit can pay the same run again.
    isGameOver = true;
    obj_btn_Jump->Hide();
    btn_gameExit->GetNode().Show();
    btn_gameRestart->GetNode().Show();
    StopRoutines();
    SoundMgr::Instance().TumblePlay();

    auto& data = DataMgr::Instance();
    // Read once, so that the sum paid and the sum in the popup agree. At 10 per tap, 100 metres
    // pay 1000, or 2000 for a new best.
    const double perTap = data.GetTotalCashPerTab();
    const std::string reward = Tr("Reward:") + ConvertUnit::SetUnitForCash(perTap * score);
    isNewBestScore = score >= Best();
    if (isNewBestScore) Best() = score;
    // Paid as it is judged, at this moment's money per tap, and saved with the best: the popup only tells of it.
    data.AddCash(isNewBestScore ? score * 2 * perTap : perTap * score);
    data.Save();
    if (isNewBestScore) {
        txt_newBest->GetNode().Show();
        Popup::Instance().ShowDefaultPopup(theme::CASH, "<color=yellow>" + reward + "\n<size=50>X2 " +
                                                            Tr("(BestScoreBonus)") + "\n= <color=orange>" +
                                                            ConvertUnit::SetUnitForCash(score * 2 * perTap) +
                                                            Tr("GetReward") + "</color></size></color>");
        ShowBestScore();
    } else {
        Popup::Instance().ShowDefaultPopup(theme::CASH, "<color=yellow><size=50>" + reward + "</size></color>");
    }
}

void RunningGame::ShowBestScore() {
    txt_bestScore->Set(Tr("BestScore:") + Metres(Best()));
}
