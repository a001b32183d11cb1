/*
 * Runs a visit to the lucky can: ShowMenu offers the day's buttons, and buying or opening a can
 * takes them away again. Opening goes through CheckLottery, which draws the prize, then ShowPrize
 * after a delay, and the cash is added when the popup is touched. The record's isSoldOut flag
 * lasts between visits and says that a bought can is waiting, while curState follows the keeper's
 * lines within one visit.
 */
#include "town/lottery/today_lottery.h"

#include <algorithm>

#include "collections/cartoons/town_cartoon.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "town/venues/speaker.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

namespace {

constexpr const char* LOTTERY_SPRITE = "town/lucky_can#can";
/// The keeper's line as the player comes in.
constexpr const char* GREETING = "LuckyCanDialog";
/// How long the can shakes before its lid comes off and the prize is told.
constexpr Ticks OPENING = 1300ms;
/// This rank and the better ones get the party popper.
constexpr int CELEBRATED_RANK = 3;

const std::array<SceneTown_TodayLottery::Prize, SceneTown_TodayLottery::RANK_COUNT>& Prizes(bool isCashLottery) {
    return isCashLottery ? SceneTown_TodayLottery::CASH_PRIZES : SceneTown_TodayLottery::INSTANT_PRIZES;
}

DataTodayLottery& Record() {
    return DataMgr::Instance().town.dataTodayLottery;
}

int Weekday() {
    return DataMgr::Instance().town.townCurrentDay;
}

}  // namespace

int SceneTown_TodayLottery::RankOf(bool isCashLottery, int draw) {
    const auto& prizes = Prizes(isCashLottery);
    // Takes the first rank whose limit the draw reaches, so the tables must run from the highest
    // limit down and end with 0, which catches every draw from 0 up. A cash draw of 150 misses 199
    // and 179 but reaches 139, the third entry, so the rank is 3.
    const auto won = std::ranges::find_if(prizes, [draw](const Prize& prize) { return draw >= prize.firstDraw; });
    return static_cast<int>(won - prizes.begin()) + 1;
}

double SceneTown_TodayLottery::GetLotteryReward(bool isCashLottery, int rank, double cash) {
    // Ranks count from 1, the table from 0. With 2,000,000 in cash, rank 3 of the cash table pays
    // 5%, or 100,000; a share of 0 marks the flat prize.
    const double share = Prizes(isCashLottery)[rank - 1].share;
    return share == 0 ? FLAT_PRIZE : std::min(cash * share, MAX_PRIZE);
}

std::array<Button*, 7> SceneTown_TodayLottery::Buttons() const {
    return {btn_buyLotteryWithCash, btn_buyLotteryWithMana, btn_soldOut,   btn_checkLottery,
            btn_cashLotterySunday,  btn_manaLotterySunday,  btn_goNextPage};
}

void SceneTown_TodayLottery::SetButton() {
    btn_buyLotteryWithCash->onClick.Add(*this, [this] { BuyLotterWithCash(); });
    // The click only starts the ad. The can is opened by the reward handler below, so an ad that
    // gives no reward opens nothing.
    btn_buyLotteryWithMana->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_lottery); });
    AdmobAds::Instance().OnReward(eAD_TYPE::town_lottery, *this, [this] { finishedAdsLottery(); });
    btn_checkLottery->onClick.Add(*this, [this] {
        CheckLottery(true);
        SetCartoon();
    });
    btn_goNextPage->onClick.Add(*this, [this] { SetCartoon(); });
}

void SceneTown_TodayLottery::OnShow() {
    HideControls();
    can->GetNode().Hide();
}

void SceneTown_TodayLottery::HideControls() {
    for (Button* button : Buttons()) button->GetNode().Hide();
    image_rank->Hide();
}

void SceneTown_TodayLottery::ShowMenu() {
    curState = State::enter;
    // Before any control is shown, because SetCartoon hides them all, the prize table included.
    SetCartoon();
    image_rank->Show();
    can->GetNode().Show();
    // A can bought last week and not opened on the opening day lapses when the new week starts;
    // saving at once keeps it from coming back.
    if (Weekday() == 0 && Record().isSoldOut) {
        Record().isSoldOut = false;
        DataMgr::Instance().Save();
    }
    // Read after the lapse above, so that on day 0 the player is offered a new can.
    const bool held = Record().isSoldOut;
    if (Weekday() == OPENING_DAY) {
        (held ? btn_checkLottery : btn_cashLotterySunday)->GetNode().Show();
        btn_manaLotterySunday->GetNode().Show();
    } else {
        (held ? btn_soldOut : btn_buyLotteryWithCash)->GetNode().Show();
        btn_buyLotteryWithMana->GetNode().Show();
    }
}

std::optional<Page> SceneTown_TodayLottery::OpeningPage() const {
    return SpokenPage(eTOWN_MENU::todayLottery, GREETING);
}

void SceneTown_TodayLottery::SetCartoon() {
    // Hiding the buttons at each step is what limits a visit to one action: after the first, just
    // the next-page button returns, and after that none.
    HideControls();
    // Stays the line for a finished visit; the other states replace it.
    const char* line = "NothingToDo";
    switch (curState) {
        case State::enter:
            line = GREETING;
            curState = State::getItem;
            break;
        case State::getItem:
            line = "Yeah!";
            btn_goNextPage->GetNode().Show();
            curState = State::done;
            break;
        case State::done: break;
    }
    CartoonMgr::Instance().townCartoon->SetCartoonToTown(SpokenPage(eTOWN_MENU::todayLottery, line));
}

void SceneTown_TodayLottery::finishedAdsLottery() {
    CheckLottery(false);
    SetCartoon();
}

void SceneTown_TodayLottery::BuyLotterWithCash() {
    auto& data = DataMgr::Instance();
    // Exactly the price is enough. A refusal leaves the state and buttons as they were, so the
    // player can still choose something else.
    if (data.cash < lotteryCashCost) return Popup::Instance().ShowDefaultPopup(LOTTERY_SPRITE, Tr("LackOfMoney"));
    data.SubtractCash(lotteryCashCost);
    Record().isSoldOut = true;
    // After both the payment and the flag, so that the save holds the two together.
    data.Save();
    Popup::Instance().ShowDefaultPopup(LOTTERY_SPRITE, Tr("BuyLuckyCanMsg"));
    SetCartoon();
}

// The prize is fixed here, from the cash of this moment. It is told once the can is open: a delayed call, which goes
// on also when the player walks out meanwhile.
void SceneTown_TodayLottery::CheckLottery(bool isCashLottery) {
    // Drawn before the animation starts, so cash earned or spent while the can shakes does not
    // alter the prize.
    const int rank = RankOf(isCashLottery, Random::Range(0, DRAW_RANGE));
    reward = GetLotteryReward(isCashLottery, rank, DataMgr::Instance().cash);
    can->SetTrigger("Open");
    SoundMgr::Instance().LuckyCanPlay();
    After(OPENING, [this, rank, isCashLottery] { ShowPrize(rank, isCashLottery); });
}

void SceneTown_TodayLottery::ShowPrize(int rank, bool isCashLottery) {
    if (rank <= CELEBRATED_RANK) Celebrate();
    const std::string number = std::to_string(rank);
    Popup::Instance().ShowDefaultPopup(
        LOTTERY_SPRITE, "<size=40><color=orange>" + Replace(Tr("Winning!"), "{}", number) + "</color></size>\n" +
                            Replace(Tr("WinningCongrat"), "{}", number) + Tr("PrizeMoney:") + "<color=yellow>" +
                            ConvertUnit::SetUnitForCash(reward) + "</color>");
    // The prize is copied into the handler, so a later draw that overwrites reward cannot change
    // what this popup pays.
    Popup::AddOnTouchEvent(*this, [prize = reward, isCashLottery] {
        // An instant can leaves the flag alone, so a bought can still waits for the opening day.
        // The single save below covers both the spent can and the cash.
        if (isCashLottery) Record().isSoldOut = false;
        DataMgr::Instance().AddCash(prize);
        DataMgr::Instance().Save();
    });
}
