/*
 * Plays a memory game: the coins among the books are shown for a moment, then a limited number of
 * books may be opened. CreateGame deals the positions and the start card launches StartGame; only
 * after the peek are taps connected to OnTapBook, which ends the round through GameOver. A book's
 * sprite is also its state: one showing coinBook or emptyBook counts as open, one with another
 * look as closed.
 */
#include "minigames/pccafe/find_coins.h"

#include <algorithm>

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

using namespace std::chrono_literals;

namespace {

int& BestScore() {
    return DataMgr::Instance().town.dataPcCafe.findCoinBestScore;
}

}  // namespace

void FindCoins::CreateGame() {
    GetNode().Show();
    InputMgr::Instance().isMiniGame = true;
    DataInit();
    ShowStartCard(*btn_start, *game, [this] { Start(StartGame()); });
    SetText();
}

void FindCoins::DataInit() {
    findCount = 0;
    currentCount = 0;
    randNumList.clear();
    DealLooks();
    // A repeated position is drawn again, so the list holds 20 different books. LIMIT_COUNT must
    // not exceed bookLength, or the drawing would never end.
    while (static_cast<int>(randNumList.size()) < LIMIT_COUNT) {
        int position = Random::Range(0, bookLength);
        while (std::ranges::find(randNumList, position) != randNumList.end()) position = Random::Range(0, bookLength);
        randNumList.push_back(position);
    }
}

void FindCoins::DealLooks() {
    // This also closes the books left open by the last round, which OnTapBook would otherwise
    // ignore.
    for (Image* book : image_bookArr) book->sprite = closedLooks[Random::Range(0, LOOKS)];
}

void FindCoins::SetText() {
    // Coins found, then openings left: 2 coins in 6 opened books read 2 / 14.
    txt_count->Set(std::to_string(findCount) + " / " + std::to_string(LIMIT_COUNT - currentCount));
}

Routine FindCoins::StartGame() {
    for (int position : randNumList) image_bookArr[position]->sprite = coinBook;
    co_await Wait(300ms);
    // New looks all round, so that a cover tells nothing of what lies inside.
    DealLooks();
    for (int i = 0; i < bookLength; ++i) btn_bookArr[i]->onClick.Add(*this, [this, i] { OnTapBook(i); });
}

void FindCoins::OnTapBook(int position) {
    Image& book = *image_bookArr[position];
    // An open book is skipped, so tapping it again costs no opening and cannot count its coin
    // twice.
    if (book.sprite == coinBook || book.sprite == emptyBook) return;
    if (std::ranges::find(randNumList, position) != randNumList.end()) {
        SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::miniGame_buttonPress);
        book.sprite = coinBook;
        ++findCount;
    } else {
        book.sprite = emptyBook;
    }
    anim_bookArr[position]->Restart();
    ++currentCount;
    SetText();
    if (currentCount >= LIMIT_COUNT || findCount == LIMIT_COUNT) {
        GameOver();
        StopRoutines();
    }
}

// The highest step is tried first, so 12 coins pay 30 taps' worth. Below 3 coins the sum is a flat
// 10000, whatever a tap is worth.
double FindCoins::RewardCheck() const {
    const double perTap = DataMgr::Instance().GetTotalCashPerTab();
    if (findCount >= 20) return 100 * perTap;
    if (findCount >= 15) return 50 * perTap;
    if (findCount >= 10) return 30 * perTap;
    if (findCount >= 5) return 20 * perTap;
    if (findCount >= 3) return 10 * perTap;
    return 10000;
}

void FindCoins::GameOver() {
    // Done first, so that no further tap opens a book behind the result.
    RemoveListener();
    InputMgr::Instance().isMiniGame = false;
    double reward = RewardCheck();
    // A tie is no new best. 12 coins over a best of 9 pay 30 * 2 = 60 taps' worth; the flat sum is
    // doubled in the same way.
    if (BestScore() < findCount) {
        BestScore() = findCount;
        reward *= 2;
    }
    ShowResultAndClose(Tr("FoundedCoinCnt:") + std::to_string(findCount) + "\n" + Tr("PreBestRecord:") +
                           std::to_string(BestScore()) + "\n\n<size=50><color=orange>" +
                           Replace(Tr("Obtained$"), "{}", ConvertUnit::SetUnitForCashWithoutUnit(reward)) +
                           "</color></size>",
                       reward);
}

void FindCoins::RemoveListener() {
    btn_start->onClick.Remove(*this);
    for (Button* book : btn_bookArr) book->onClick.Remove(*this);
}
