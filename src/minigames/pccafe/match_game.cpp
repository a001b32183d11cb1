/*
 * Runs the card-pairs game from the deal to the payout. DataInit deals and covers the cards, and
 * the start card's press launches the clock and the routine that lets the covers take taps.
 * OnTapCard then works on two cards at a time: prevCard remembers the first, and the second either
 * settles the pair or locks the table until SecondsTimer covers both again. When the last pair is
 * matched, the time is judged, paid and saved.
 */
#include "minigames/pccafe/match_game.h"

#include "core/data_mgr.h"
#include "minigames/pccafe/mini_game.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

using namespace std::chrono_literals;

namespace {

int& BestTime() {
    return DataMgr::Instance().town.dataPcCafe.matchGameBestTime;
}

void CoverWithBack(Button& cover, Sprite back) {
    cover.GetNode().Get<Image>()->sprite = back;
    cover.GetNode().Show();
}

}  // namespace

void MatchGame::CreateGame() {
    GetNode().Show();
    InputMgr::Instance().isMiniGame = true;
    DataInit();
    ShowStartCard(*btn_start, *game, [this] {
        Start(StartGame());
        Start(Timer());
    });
    SetText();
}

void MatchGame::DataInit() {
    matchCount = 0;
    prevCard = -1;
    currentCard = 0;
    currentTime = 0;
    // A game left while a wrong pair showed must not leave the next one deaf to taps.
    onOpenCard = false;
    numberList.clear();
    cardIDList.clear();
    for (int i = 0; i < cardLength; ++i) {
        CoverWithBack(*btn_fakeCardArr[i], spriteArr[0]);
        // Deals each pair id twice: cards 2 and 20 both get id 2.
        numberList.push_back(i < PAIRS ? i : i - PAIRS);
    }
    SuffleCard();
    for (int i = 0; i < cardLength; ++i) {
        // Shifted by one because sprite 0 is the back: pair 0 shows sprite 1.
        image_cardArr[i]->sprite = spriteArr[cardIDList[i] + 1];
        srt_fakeCardArr[i]->id = cardIDList[i];
        srt_fakeCardArr[i]->state = 0;
    }
    txt_timer->Set(ChangeTimerUnit(0));
}

// Moves ids from numberList to cardIDList one random pick at a time until the first is empty.
// Erasing the pick is what keeps each id at exactly two cards.
void MatchGame::SuffleCard() {
    while (!numberList.empty()) {
        const int r = Random::Range(0, static_cast<int>(numberList.size()));
        cardIDList.push_back(numberList[r]);
        numberList.erase(numberList.begin() + r);
    }
}

void MatchGame::SetText() {
    txt_count->Set(std::to_string(matchCount) + " / " + std::to_string(cardLength));
}

Routine MatchGame::StartGame() {
    co_await Wait(1s);
    for (int i = 0; i < cardLength; ++i) {
        CoverWithBack(*btn_fakeCardArr[i], spriteArr[0]);
        btn_fakeCardArr[i]->onClick.Add(*this, [this, i] { OnTapCard(i); });
    }
}

// Waits before it counts, so only full seconds are charged: 10.5 s is timed at 10. The loop has no
// end of its own and relies on StopRoutines.
Routine MatchGame::Timer() {
    while (true) {
        co_await Wait(1s);
        ++currentTime;
        txt_timer->Set(ChangeTimerUnit(currentTime));
    }
}

Routine MatchGame::SecondsTimer(int a, int b) {
    co_await Wait(500ms);
    onOpenCard = false;
    btn_fakeCardArr[a]->GetNode().Show();
    btn_fakeCardArr[b]->GetNode().Show();
}

void MatchGame::OnTapCard(int position) {
    if (onOpenCard) return;
    btn_fakeCardArr[position]->GetNode().Hide();
    anim_faceArr[position]->Restart();
    MatchGameCard& card = *srt_fakeCardArr[position];
    if (card.state == 1) return;
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::miniGame_buttonPress2);
    // This holds a pair id, while prevCard holds a position on the table; the two are not
    // interchangeable.
    currentCard = card.id;
    if (prevCard == -1) {
        prevCard = position;
        return;
    }
    MatchGameCard& first = *srt_fakeCardArr[prevCard];
    if (first.id == currentCard) {
        first.state = 1;
        card.state = 1;
        matchCount += 2;
        prevCard = -1;
        SetText();
        if (matchCount == cardLength) {
            GameOver();
            StopRoutines();
        }
        return;
    }
    // Set before the routine starts, so no third card can be turned during the half second the
    // wrong pair shows.
    onOpenCard = true;
    Start(SecondsTimer(position, prevCard));
    // Can be cleared at once, since SecondsTimer took both positions by value.
    prevCard = -1;
}

void MatchGame::GameOver() {
    RemoveListener();
    InputMgr::Instance().isMiniGame = false;
    const TimedResult result = TimedGameResult(currentTime, BestTime(), DataMgr::Instance().GetTotalCashPerTab(), true);
    if (result.newBest) BestTime() = currentTime;
    ShowResultAndClose(result.text, result.reward);
}

void MatchGame::RemoveListener() {
    btn_start->onClick.Remove(*this);
    for (Button* cover : btn_fakeCardArr) cover->onClick.Remove(*this);
}
