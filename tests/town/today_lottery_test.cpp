#include "town/lottery/today_lottery.h"
#include "core/data_mgr.h"
#include "town/town_visit.h"

using Lottery = SceneTown_TodayLottery;

TEST(LotteryOddsTest, EachDrawFallsInItsRankAndEachRankPaysItsShare) {
    struct Draw {
        bool isCash;
        int draw;
        int rank;
    };
    for (const Draw& row : {Draw{true, 0, 5},
                            {true, 78, 5},
                            {true, 79, 4},
                            {true, 139, 3},
                            {true, 198, 2},
                            {true, 199, 1},
                            {false, 99, 5},
                            {false, 100, 4},
                            {false, 187, 3},
                            {false, 197, 2},
                            {false, 198, 1},
                            {false, 199, 1}}) {
        EXPECT_EQ(Lottery::RankOf(row.isCash, row.draw), row.rank) << row.isCash << " " << row.draw;
    }

    struct Prize {
        bool isCash;
        int rank;
        double cash;
        double prize;
    };
    for (const Prize& row : {Prize{true, 1, 5e14, 1e13},
                             {false, 1, 5e14, 1e13},
                             {true, 1, 1e12, 1e12},
                             {false, 1, 1e12, 3e11},
                             {true, 2, 1e12, 1e11},
                             {false, 3, 1e12, 5e10},
                             {true, 4, 1e12, 1e10},
                             {true, 4, 0, 0},
                             {false, 2, 0, 0},
                             {true, 5, 0, 1e4},
                             {false, 5, 1e20, 1e4}}) {
        EXPECT_DOUBLE_EQ(Lottery::GetLotteryReward(row.isCash, row.rank, row.cash), row.prize)
            << row.isCash << " rank " << row.rank << " of " << row.cash;
    }
}

class LuckyCanTest : public TownVisitTest {
protected:
    void EnterShop(std::string_view setUp) {
        StartInTown(setUp);
        Enter("todayLottery");
    }
};

// A can is bought on a weekday and saved with its price; on the seventh day it opens after its show, and the prize,
// fixed at the opening, is paid when its popup closes, together with a save. The can is spent then: skipping the
// shop on the first day of the next week does not bring it back for a second prize.
TEST_F(LuckyCanTest, ACanBoughtInTheWeekOpensOnTheLastDayForItsPrize) {
    EnterShop("set cash double 25000\nset townCurrentDay int 2");
    Play(R"(
        expect hidden btn_soldOut
        tap btn_buyLotteryWithCash
        expect text defaultPopup sealed and rattling
        kill
        expect key isSoldOut true
        expect key cash 15000
    )");
    EnterShop("set townCurrentDay int 4\nset isMenuDones3 bool false");
    Play("expect shown btn_soldOut\nexpect hidden btn_buyLotteryWithCash\nkill");

    EnterShop("set townCurrentDay int 6\nset isMenuDones3 bool false\nset cash double 1000000");
    Play(R"(
        expect hidden btn_cashLotterySunday
        tap btn_checkLottery
        expect hidden btn_checkLottery
        expect shown btn_goNextPage
        wait 0.5
        expect hidden defaultPopup
        wait 1
        expect text defaultPopup Prize:
    )");
    const double prize = DataMgr::Instance().cash;
    Play("wait 3");
    EXPECT_EQ(DataMgr::Instance().cash, prize) << "paid before its popup closed";
    Play("key back\nkill");
    // The cash of the opening, with income of nothing: the prize is a share of 1M or the flat 10K.
    Play("start");
    const double paid = DataMgr::Instance().cash - 1e6;
    EXPECT_TRUE(paid == 1e4 || paid == 1e6 || paid == 1e5 || paid == 5e4) << paid;
    EXPECT_FALSE(DataMgr::Instance().town.dataTodayLottery.isSoldOut);
    Play("kill");

    EnterShop("set townCurrentDay int 6\nset isMenuDones3 bool false");
    Play("expect hidden btn_checkLottery\nexpect shown btn_cashLotterySunday");
}

TEST_F(LuckyCanTest, OnTheLastDayWithoutACanOnlyTheIdleButtonsShow) {
    EnterShop("set townCurrentDay int 6");
    Play(R"(
        expect shown btn_cashLotterySunday
        expect shown btn_manaLotterySunday
        expect hidden btn_checkLottery
        expect hidden btn_buyLotteryWithMana
        tap btn_cashLotterySunday
        expect hidden defaultPopup
        expect shown btn_cashLotterySunday
    )");
}

// The instant can opens as soon as its ad has been watched, and its prize is told even when the player walks out
// during the show.
TEST_F(LuckyCanTest, AnInstantCanOpensAfterItsAdAndItsPrizeOutlivesTheShop) {
    EnterShop("set townCurrentDay int 1\nset cash double 1000");
    Play(R"(
        tap btn_buyLotteryWithMana
        wait 1
        expect shown houseAd
        wait 4.4
        expect hidden houseAd
        expect hidden btn_buyLotteryWithMana
        expect hidden defaultPopup
        key back
        expect hidden todayLottery
        wait 1.5
        expect text defaultPopup Prize:
        key back
        kill
    )");
    Play("start");
    // Every share of 1,000 is below the flat 10,000 of the lowest rank.
    const double paid = DataMgr::Instance().cash - 1000;
    EXPECT_TRUE(paid == 1e4 || paid == 300 || paid == 100 || paid == 50 || paid == 10) << paid;
    EXPECT_FALSE(DataMgr::Instance().town.dataTodayLottery.isSoldOut);
}
