/*
 * Runs the belt test, a timing game in which boards slide from left to right and the player
 * strikes each one as it passes the clear point. CreateGame or CreateTrainingGame prepares a round
 * through SetUp, and the first touch starts StartGame, which moves the boards every frame while
 * spawnTarget sends new ones. A mistimed strike, a board that gets past unbroken or the final
 * needed hit all raise isGameOver. StartGame then waits a moment and calls GameOver, which tells a
 * pass from a failure by the score alone.
 */
#include "minigames/martial_test/martial_test.h"

#include <algorithm>
#include <cmath>

#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/scene/game_time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "ui/input_mgr.h"
#include "ui/kit/theme.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

using namespace std::chrono_literals;

namespace {

constexpr auto SPAWN_TIME = 400ms;
constexpr auto ATTACK_TIME = 100ms;
constexpr auto JUDGE_DELAY = 1s;
/// How far behind the last board a new one may queue, in seconds of travel.
constexpr float QUEUE_SECONDS = 3;
constexpr float QUEUE_GAP = 100;

// Returns a reference into the town's data, so raising it in GameOver changes the stored belt
// itself.
int& Belt() {
    return DataMgr::Instance().town.martialBelt;
}

int& Attendance() {
    return DataMgr::Instance().town.martialGymAttendNum;
}

}  // namespace

// Child 0 is the whole board and child 1 the broken one; DoBreak swaps them, so both rely on this
// order.
void Target::NewTarget() {
    GetNode().Show();
    isBroken = false;
    GetNode().Child(0).Show();
    GetNode().Child(1).Hide();
}

// The node stays shown and slides on with the rest; moveTarget hides it at the end, and isBroken
// keeps it from counting as missed.
void Target::DoBreak() {
    isBroken = true;
    GetNode().Child(0).Hide();
    GetNode().Child(1).Show();
}

std::string MartialTest::BeltName(int level) {
    if (level < BELTS) return Tr("BeltColor", level);
    // Levels past the named belts are counted in dan, beginning with 2: a level equal to BELTS
    // gives 2, the next one 3.
    return Replace(Tr("BeltDan"), "{}", std::to_string(level - BELTS + 2));
}

Sprite MartialTest::BeltPicture(int level) const {
    // Levels past the last picture keep using that one, and the clamp keeps the index inside the
    // array.
    return beltSpriteArr[std::clamp(level, 0, BELTS - 1)];
}

void MartialTest::Init() {
    for (Target* target : targetArr) target->GetNode().Hide();
    // The button and a touch on the screen share OnTouch, which starts the round or strikes,
    // depending on the state.
    btn_gameStart->onClick.Add(*this, [this] { OnTouch(); });
    btn_restartWithAds->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_martialTest); });
    btn_restartWithMana->onClick.Add(*this, [this] { RestartWithMana(); });
    btn_gameExit->onClick.Add(*this, [this] { ExitGame(); });
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_martialTest, *this, [this] { finishedAds(); });
}

void MartialTest::OnShow() {
    // Touches are heard only while the game is shown; OnHide removes the handler again.
    InputMgr::OnMiniGameTouchBegan.Add(*this, [this](Vec2) { OnTouch(); });
}

void MartialTest::OnHide() {
    InputMgr::OnMiniGameTouchBegan.Remove(*this);
}

// The test is for the belt after the current one, while the character still wears the current one.
// At belt 0 the goal is 20 hits at a speed of 150, at belt 3 it is 50 hits at 300.
void MartialTest::CreateGame() {
    const int belt = Belt();
    const int level = belt + 1;
    txt_title->Set(Replace(Tr("BeltTest"), "{@}", BeltName(level)));
    image_belt->sprite = BeltPicture(level);
    SetUp(belt);
    targetSpeed = static_cast<float>(belt * 50 + 150);
    isTraining = false;
    SetText();
}

void MartialTest::CreateTrainingGame() {
    const int belt = Belt();
    txt_title->Set(Tr("PracticeTest"));
    image_belt->sprite = BeltPicture(belt);
    SetUp(belt);
    // Practice keeps one speed for every belt, but its goal still grows with the belt, as SetUp
    // works it out.
    targetSpeed = 250;
    isTraining = true;
    SetText();
}

void MartialTest::SetUp(int belt) {
    // Anything left from the last round is stopped first, or its delayed verdict could fall into
    // the new one.
    StopAll();
    isPlayOnce = true;
    GetNode().Show();
    InputMgr::Instance().isMiniGame = true;
    btn_gameStart->GetNode().Show();
    image_characterBelt->sprite = BeltPicture(belt);
    for (Target* target : targetArr) target->GetNode().Hide();
    btn_gameExit->GetNode().Hide();
    btn_restartWithAds->GetNode().Hide();
    btn_restartWithMana->GetNode().Hide();
    character->Hide();
    txt_goalScore->GetNode().Show();
    txt_score->GetNode().Hide();
    txt_success->GetNode().Hide();
    SoundMgr::Instance().PlayBg(eBG_SOUND::martialTest);
    isFirstTarget = true;
    // A raised isGameOver together with isPlayOnce means that the round is ready and waits for its
    // first touch.
    isGameOver = true;
    isAttacking = false;
    currentTarget = nullptr;
    lastTarget = nullptr;
    score = 0;
    goalScore = belt * 10 + 20;
}

void MartialTest::ExitGame() {
    GetNode().Hide();
    SoundMgr::Instance().PlayBg(eBG_SOUND::town);
    StopAll();
    InputMgr::Instance().isMiniGame = false;
}

void MartialTest::StopAll() {
    // These two are delayed calls held in their own tasks; StopRoutines ends the frame loop and
    // the spawning.
    finishAttack.Stop();
    gameOver.Stop();
    StopRoutines();
}

void MartialTest::OnTouch() {
    // isPlayOnce drops with the first touch, so a finished round cannot be started again until
    // SetUp has prepared a new one.
    if (isGameOver && isPlayOnce) {
        btn_gameStart->GetNode().Hide();
        isPlayOnce = false;
        Start(StartGame());
        return;
    }
    // Before the first board is placed there is nothing to aim at, and the touch does nothing.
    if (isAttacking || !currentTarget || currentTarget->GetNode().position.x <= READY_X) return;
    checkTarget();
}

Routine MartialTest::StartGame() {
    character->Show();
    txt_goalScore->GetNode().Show();
    txt_score->GetNode().Show();
    isGameOver = false;
    curTargetNum = 0;
    Start(spawnTarget());
    while (true) {
        // Both a strike and moveTarget can raise the flag, and it is acted on here at the next
        // pass, after the texts have shown the final score.
        const bool over = isGameOver;
        SetText();
        if (over) {
            if (score >= goalScore) txt_success->GetNode().Show();
            // The call is kept in a task so that StopAll can cancel it when the player leaves
            // during the delay.
            gameOver = After(JUDGE_DELAY, [this] { GameOver(); });
            co_return;
        }
        moveTarget();
        co_await NextFrame();
    }
}

Routine MartialTest::spawnTarget() {
    while (!isGameOver) {
        // The count covers boards not yet broken and is tested before placing, so up to maxTarget
        // + 1 of them can be out. If the random pick is still in use, nothing is placed until the
        // next try.
        if (curTargetNum <= maxTarget) {
            Target* target = targetArr[Random::Range(0, static_cast<int>(targetArr.size()))];
            if (!target->GetNode().IsShownItself()) PlaceTarget(*target);
        }
        co_await Wait(SPAWN_TIME);
    }
}

// isFirstTarget means that there is no board to aim at, so the new one becomes the current target.
// Otherwise lastTarget is set, because it is stored with the first board placed.
void MartialTest::PlaceTarget(Target& target) {
    float x = 0;
    if (isFirstTarget) {
        isFirstTarget = false;
        currentTarget = &target;
        x = Random::Range(-500.f, -400.f);
    } else if (const float last = lastTarget->GetNode().position.x; last > -360) {
        // The last board has already moved clear of the starting strip, so the new one can use it
        // without overlapping.
        x = Random::Range(-500.f, -400.f);
    } else {
        // Behind the last board, by a gap and up to a few seconds of travel.
        x = last - QUEUE_GAP - targetSpeed * Random::Range(0.f, QUEUE_SECONDS);
    }
    target.GetNode().position = {x, 0};
    target.NewTarget();
    lastTarget = &target;
    ++curTargetNum;
}

void MartialTest::moveTarget() {
    for (Target* target : targetArr) {
        Node& node = target->GetNode();
        if (!node.IsShownItself()) continue;
        node.position.x += targetSpeed * FRAME_SECONDS;
        if (node.position.x <= PAST_X) continue;
        node.Hide();
        // A board that gets past whole ends the round, whatever the score.
        if (!target->isBroken) isGameOver = true;
    }
}

void MartialTest::checkTarget() {
    isAttacking = true;
    characterAnim->SetTrigger("Attack");
    // Touches are ignored until this clears the flag, which limits the player to one strike per
    // ATTACK_TIME.
    finishAttack = After(ATTACK_TIME, [this] { isAttacking = false; });
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::martialTest);
    // With no other board out, the broken one remains current, and a strike at it costs nothing.
    if (!currentTarget || currentTarget->isBroken) return;
    // A hit needs the board's centre to be less than half its width from the clear point: a board
    // 120 wide must be within 60.
    if (std::abs(currentTarget->GetNode().position.x - clearPointX) < 0.5f * currentTarget->width) {
        ++score;
        --curTargetNum;
        currentTarget->DoBreak();
        if (score < goalScore) return FindNextTarget();
    }
    // Reached by a miss and by the hit that completes the goal; StartGame and GameOver tell them
    // apart by the score.
    isGameOver = true;
}

void MartialTest::FindNextTarget() {
    float targetDist = 15000;
    // Stays raised if no whole board is out, so that the next one placed becomes the target.
    isFirstTarget = true;
    Target* nearest = nullptr;
    for (Target* target : targetArr) {
        if (!target->GetNode().IsShownItself() || target == currentTarget || target->isBroken) continue;
        const float dist = std::abs(clearPointX - target->GetNode().position.x);
        if (dist < targetDist) {
            targetDist = dist;
            nearest = target;
        }
    }
    if (!nearest) return;
    currentTarget = nearest;
    isFirstTarget = false;
}

void MartialTest::SetText() {
    const std::string goal = Replace(Tr("MartialGoal"), "{}", std::to_string(goalScore));
    txt_infoGoal->Set(goal);
    txt_goalScore->Set(goal);
    txt_score->Set(Replace(Tr("MartialCombo"), "{}", std::to_string(score)));
}

void MartialTest::GameOver() {
    btn_gameExit->GetNode().Show();
    // The round's routines end here, before the verdict is worked out and shown.
    StopAll();
    Popup& popup = Popup::Instance();
    const int belt = Belt();
    const int level = belt + 1;
    const bool passed = score >= goalScore;
    if (!passed) characterAnim->SetTrigger("GameOver");
    if (isTraining) {
        // Practice counts as attendance whether passed or not, while a test counts only when
        // passed.
        ++Attendance();
        if (passed) {
            popup.ShowDefaultPopup(BeltPicture(belt), "<color=yellow>" + Tr("PracticeSuccess!") + "</color>");
        } else {
            popup.ShowDefaultPopup(failSprite, Tr("TaekwondoTestFailed"));
        }
    } else if (!passed) {
        btn_restartWithAds->GetNode().Show();
        btn_restartWithMana->GetNode().Show();
        popup.ShowDefaultPopup(failSprite, Replace(Tr("TaekwondoTestFailed{@}"), "{@}", BeltName(level)));
        DataMgr::Instance().Save();
    } else {
        // `level` was worked out before this, so it now equals the new belt and still fits the
        // popup and the picture below.
        ++Belt();
        ++Attendance();
        // The mana comes with the belt, in the same save, rather than when the popup is closed; the popup only tells.
        DataMgr::Instance().AddMana(REWARD_MANA);
        Celebrate();
        popup.ShowDefaultPopup(BeltPicture(level), Replace(Tr("TaekwondoCongrat"), "{@}", BeltName(level)));
        image_characterBelt->sprite = BeltPicture(level);
    }
    SetText();
}

void MartialTest::RestartWithMana() {
    auto& data = DataMgr::Instance();
    // One mana pays for a retry; without any, the player is told so and the round stays as it is.
    if (data.mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    data.SubtractMana(1);
    CreateGame();
}

// Called when the ad's reward arrives. Only a failed belt test offers the retry, so it leads to
// CreateGame and not to practice.
void MartialTest::finishedAds() {
    CreateGame();
}
