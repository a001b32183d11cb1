/*
 * Runs the board race from its start card to its payout. CreateGame shuffles the numbers and shows
 * the card; its press starts one routine that opens the board to taps and another that keeps the
 * clock. Each right tap moves currentNum on, and that one number drives the label, the test of the
 * next tap and the end of both the game and the clock. The last tap judges the time, stores a new
 * best and pays.
 */
#include "minigames/pccafe/find_costs.h"

#include <algorithm>

#include "core/data_mgr.h"
#include "minigames/pccafe/mini_game.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

using namespace std::chrono_literals;

namespace {

// Returned by reference, so that GameOver both reads the old best and writes the new one through
// it.
int& BestTime() {
    return DataMgr::Instance().town.dataPcCafe.findCostBestTime;
}

}  // namespace

std::string BillionLabel(int number) {
    return Replace(Tr("#billion"), "{}", std::to_string(number));
}

void FindCosts::CreateGame() {
    GetNode().Show();
    InputMgr::Instance().isMiniGame = true;
    DataInit();
    ShowStartCard(*btn_start, *game, [this] {
        Start(StartGame());
        Start(Timer());
    });
    txt_timer->Set(ChangeTimerUnit(0));
    SetText();
}

void FindCosts::DataInit() {
    currentNum = 1;
    totalSeconds = 0;
    randNumList.clear();
    // Draws again whenever a number is already on the board, so the list ends as a permutation of
    // 1 to 30. Range leaves out its upper bound, hence the + 1.
    while (static_cast<int>(randNumList.size()) < btnArrLength) {
        int number = Random::Range(1, btnArrLength + 1);
        while (std::ranges::find(randNumList, number) != randNumList.end()) number = Random::Range(1, btnArrLength + 1);
        randNumList.push_back(number);
    }
    for (int i = 0; i < btnArrLength; ++i) kit::LabelOf(*btnArr[i]).Set(BillionLabel(randNumList[i]));
}

void FindCosts::SetText() {
    txt_count->Set(BillionLabel(currentNum));
}

Routine FindCosts::StartGame() {
    co_await NextFrame();
    for (int i = 0; i < btnArrLength; ++i) btnArr[i]->onClick.Add(*this, [this, i] { OnTapNumber(i); });
}

// Counts before it waits, so a second begun is a second charged: a board cleared after 10.5 s is
// timed at 11.
Routine FindCosts::Timer() {
    while (currentNum <= btnArrLength) {
        ++totalSeconds;
        txt_timer->Set(ChangeTimerUnit(totalSeconds));
        co_await Wait(1s);
    }
}

void FindCosts::OnTapNumber(int position) {
    if (randNumList[position] != currentNum) return;
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::miniGame_buttonPress);
    anim_btnArr[position]->Restart();
    ++currentNum;
    if (currentNum > btnArrLength) {
        // Judged while totalSeconds is final; the stop then ends the clock's pending wait.
        GameOver();
        StopRoutines();
        return;
    }
    SetText();
}

void FindCosts::GameOver() {
    RemoveListener();
    InputMgr::Instance().isMiniGame = false;
    const TimedResult result =
        TimedGameResult(totalSeconds, BestTime(), DataMgr::Instance().GetTotalCashPerTab(), false);
    // Written only after the result is made, since the text may quote the old best, and before
    // ShowResultAndClose, whose save takes it along.
    if (result.newBest) BestTime() = totalSeconds;
    ShowResultAndClose(result.text, result.reward);
}

void FindCosts::RemoveListener() {
    btn_start->onClick.Remove(*this);
    for (Button* button : btnArr) button->onClick.Remove(*this);
}
