/*
 * Runs a round of coin catching from the start card to the payout. CreateGame resets the round and
 * waits; the first touch starts StartGame, which moves the coins, checks them and advances the
 * clock each frame while a separate task drops new ones. Later touches only record touchPos, and
 * the routine draws the catcher towards it. When time is up, GameOver works out the pay and stores
 * a new best. The coins are a fixed pool, in which a shown coin is a falling one.
 */
#include "minigames/pccafe/coin_catch.h"

#include <charconv>
#include <cmath>

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

int& BestScore() {
    return DataMgr::Instance().town.dataPcCafe.leagueOverwatchLegendBestScore;
}

std::string OneDecimal(float value) {
    // to_chars writes no closing null, so the string is built from both ends of the text. The
    // value is rounded: 9.97 reads 10.0.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return {text, end};
}

std::string Count(int count) {
    return std::to_string(count) + Tr("Cnt");
}

}  // namespace

void LeagueOverwatchLegend::OnCreate() {
    btn_gameExit->onClick.Add(*this, [this] { GetNode().Hide(); });
}

void LeagueOverwatchLegend::OnShow() {
    InputMgr::OnMiniGameTouch.Add(*this, [this](Vec2 pos) { OnTouch(pos); });
}

void LeagueOverwatchLegend::OnHide() {
    InputMgr::OnMiniGameTouch.Remove(*this);
    spawning.Stop();
}

void LeagueOverwatchLegend::CreateGame() {
    GetNode().Show();
    InputMgr::Instance().isMiniGame = true;
    // The pool is reused, so coins still in the air when the last round ended are cleared here.
    for (Node* coin : coinArr) coin->Hide();
    btn_gameStart->GetNode().Show();
    txt_bestScore->GetNode().Show();
    for (Node* node : {&btn_gameExit->GetNode(), character, &txt_score->GetNode(), &txt_gameTime->GetNode(),
                       &txt_gameOver->GetNode()})
        node->Hide();
    gameTime = 0;
    // True means waiting for the first touch, not running. StartGame clears it and only CreateGame
    // sets it again, so a touch after the end cannot start another round.
    isGameStart = true;
    isNewBestScore = false;
    score = 0;
    SetText();
}

void LeagueOverwatchLegend::StopGame() {
    spawning.Stop();
    StopRoutines();
}

void LeagueOverwatchLegend::OnTouch(Vec2 pos) {
    if (isGameStart) {
        btn_gameStart->GetNode().Hide();
        Start(StartGame());
    }
    touchPos = pos;
}

Routine LeagueOverwatchLegend::StartGame() {
    for (Node* node : {character, &txt_bestScore->GetNode(), &txt_score->GetNode(), &txt_gameTime->GetNode()})
        node->Show();
    character->position = {};
    touchPos = {};
    spawning = Every(spwanTime, spwanTime, [this] { spawnCoin(); });
    isGameStart = false;
    while (gameTime <= gameOverTime) {
        SetText();
        // Keeps 5 percent of the gap each frame: from 0 towards a touch at 100 the catcher goes to
        // 95, then to 99.75.
        character->position = touchPos + (character->position - touchPos) * 0.05f;
        moveCoin();
        checkCoin();
        gameTime += FRAME_SECONDS;
        co_await NextFrame();
    }
    spawning.Stop();
    GameOver();
}

void LeagueOverwatchLegend::spawnCoin() {
    // Takes the first hidden coin; if all of them are in the air, this turn drops none.
    for (Node* coin : coinArr) {
        if (coin->IsShown()) continue;
        coin->position = {Random::Range(-SPAWN_HALF_WIDTH, SPAWN_HALF_WIDTH), SPAWN_Y};
        coin->Show();
        return;
    }
}

void LeagueOverwatchLegend::moveCoin() {
    for (Node* coin : coinArr) {
        if (coin->IsShown()) coin->position.y -= coinSpeed * FRAME_SECONDS;
    }
}

void LeagueOverwatchLegend::checkCoin() {
    for (Node* coin : coinArr) {
        if (!coin->IsShown()) continue;
        const Vec2 apart = coin->position - character->position;
        // The lost line is tested first, so a coin below it does not count even within catching
        // distance.
        if (coin->position.y < LOST_Y) {
            coin->Hide();
        } else if (std::hypot(apart.x, apart.y) < CATCH_DISTANCE) {
            SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::cash);
            ++score;
            coin->Hide();
        }
    }
}

void LeagueOverwatchLegend::SetText() {
    txt_bestScore->Set(Tr("BestScore:") + Count(BestScore()));
    txt_score->Set(Count(score));
    txt_gameTime->Set(OneDecimal(std::max(0.f, gameOverTime - gameTime)) + Tr("Sec"));
}

void LeagueOverwatchLegend::GameOver() {
    btn_gameExit->GetNode().Show();
    txt_gameOver->GetNode().Show();
    InputMgr::Instance().isMiniGame = false;
    const double perTap = DataMgr::Instance().GetTotalCashPerTab();
    // Compared before the best is overwritten, and a tie is no new best. With 12 caught against a
    // best of 10, the text shows 12 taps' worth, then 24 after the doubling, and 24 is the reward
    // passed on.
    isNewBestScore = score > BestScore();
    if (isNewBestScore) BestScore() = score;
    std::string text = Tr("ObtainedCoinCnt") + "\n<color=cyan><size=50>" + Count(score) + "</size></color>\n\n" +
                       Tr("BestRecord") + "\n<color=orange>" + Count(BestScore()) + "</color>\n\n<color=yellow>" +
                       Tr("Reward:") + ConvertUnit::SetUnitForCash(perTap * score);
    const double reward = isNewBestScore ? score * 2 * perTap : score * perTap;
    if (isNewBestScore) {
        text += "\nX2 " + Tr("(BestScoreBonus)") + "\n= <color=orange>" + ConvertUnit::SetUnitForCash(reward) +
                Tr("GetReward") + "</color></color>";
    } else {
        text += " </color>";
    }
    // The game stays on screen behind its result, to be left by its exit button.
    ShowResult(text, reward);
    SetText();
}
