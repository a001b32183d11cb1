#pragma once

#include <array>

#include "platform/animation/animator.h"
#include "platform/widgets/button.h"
#include "town/town_panel.h"

/// The weekly lucky can. On the first six days of the town week a can is bought for cash, and on the seventh it is
/// opened for a share of the cash in hand. An instant can, for an ad, opens at once on any of the six days. One thing
/// can be done per visit.
///
/// A prize is fixed when the can opens, shown after a little show, and paid when its popup closes; a bought can is
/// spent with that payment, so that it opens once.
class SceneTown_TodayLottery : public TownPanel {
public:
    static constexpr double lotteryCashCost = 10'000;
    /// The prize of the lowest rank, whatever the cash.
    static constexpr double FLAT_PRIZE = 10'000;
    static constexpr double MAX_PRIZE = 1e13;
    static constexpr int DRAW_RANGE = 200;
    static constexpr int RANK_COUNT = 5;
    /// The weekday on which bought cans are opened, and the one after which a new week begins.
    static constexpr int OPENING_DAY = 6;

    struct Prize {
        /// The lowest draw, out of `DRAW_RANGE`, that wins this rank or a better one.
        int firstDraw;
        /// Of the cash in hand; none for the flat prize.
        double share;
    };
    /// By rank, from 1.
    static constexpr std::array<Prize, RANK_COUNT> CASH_PRIZES{{{199, 1}, {179, 0.1}, {139, 0.05}, {79, 0.01}, {0, 0}}};
    static constexpr std::array<Prize, RANK_COUNT> INSTANT_PRIZES{
        {{198, 0.3}, {188, 0.1}, {168, 0.05}, {100, 0.01}, {0, 0}}};

    Button* btn_buyLotteryWithCash = nullptr;
    Button* btn_buyLotteryWithMana = nullptr;
    Button* btn_soldOut = nullptr;
    Button* btn_checkLottery = nullptr;
    Button* btn_cashLotterySunday = nullptr;
    Button* btn_manaLotterySunday = nullptr;
    Button* btn_goNextPage = nullptr;
    /// The prize table.
    Node* image_rank = nullptr;
    /// The can on the counter, which plays the opening.
    Animator* can = nullptr;

    static int RankOf(bool isCashLottery, int draw);
    static double GetLotteryReward(bool isCashLottery, int rank, double cash);

    void SetButton() override;
    void ShowMenu() override;
    std::optional<Page> OpeningPage() const override;
    /// The reward of the instant can's ad.
    void finishedAdsLottery();

    void OnShow() override;

private:
    enum class State { enter, getItem, done };

    std::array<Button*, 7> Buttons() const;
    void HideControls();
    void SetCartoon();
    void BuyLotterWithCash();
    void CheckLottery(bool isCashLottery);
    void ShowPrize(int rank, bool isCashLottery);

    State curState = State::enter;
    double reward = 0;
};

SceneTown_TodayLottery& BuildTodayLottery(Node& menuParent);
