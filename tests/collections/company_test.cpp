/*
 * Checks the company market: buying, investing, selling, the price steps of each minute, the wait
 * after a sale, and the news ticker. Owned writes the save lines of a company in hand, so a test
 * can start from any price and level. Texts drawn at random are only checked for belonging to the
 * right pool, while sums of money are compared exactly where they can be.
 */
#include "collections/market/wealth_company.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "support/game_test.h"

class CompanyTest : public GameTest {
protected:
    static WealthCompany& Company(int i) { return *DataMgr::Instance().main.dataCompany.wealthCompanyArr[i]; }

    // The price is a string so that the save gets its digits as written. The closing line break
    // lets several companies be joined with +.
    static std::string Owned(int i, const std::string& price, int level = 1) {
        return Indexed("set wealthCompanyState", i) + " int 1\n" + Indexed("set wealthCompanyCurrentCost", i) +
               " double " + price + Indexed("\nset investLevel", i) + Indexed(" int ", level) + "\n";
    }

    // Accepts the texts numbered 0 to length - 1, so length has to match the size of the pool.
    static bool IsFromPool(const std::string& line, const char* stem, int length) {
        for (int i = 0; i < length; ++i) {
            if (line == Tr(stem, i)) return true;
        }
        return false;
    }
};

TEST_F(CompanyTest, InvestingRaisesThePriceAndTheBuffsUpToLevelFive) {
    // Company 0 costs 20T and its first two investments 2T and 4T, which empties the purse of 26T.
    // The third would cost 6T and must change nothing.
    StartAfterIntro("set cash double 2.6e13");
    Play("tap tab_company\ntap company/0/image_buy\ntap btn_skip");
    EXPECT_TRUE(IsFromPool(Company(0).currentNotice, "CompanyBuyText", 18));
    Play(R"(
        repeat 3 tap company/0/btn_invest   # the third is beyond the purse
        expect text company/0/txt_title Lv 3
        expect text company/0/txt_totalInvestCost 6T$
        expect text company/0/txt_cost 6T$
        expect text company/0/txt_currentCost 26T$
        expect text company/0/txt_buff Tap +180%
    )");
    auto& data = DataMgr::Instance();
    EXPECT_EQ(data.cash, 0);
    // Each of the three levels adds 60 per tap and 30 per second.
    EXPECT_EQ(data.GetTabBuff(), 180);
    EXPECT_EQ(data.GetSecondsBuff(), 90);
    EXPECT_TRUE(IsFromPool(Company(0).currentNotice, "CompanyInvestText", 11));

    data.cash = 1e14;
    Play("repeat 3 tap company/0/btn_invest\nexpect text company/0/txt_cost (MAX)");
    // Levels 4 and 5 cost 6T and 8T; the third press meets the maximum and takes nothing.
    EXPECT_EQ(data.cash, 1e14 - 1.4e13);
    Play("tap company/0/image_buy");
    // The sale returns all that was paid: 20T + 2T + 4T + 6T + 8T = 40T.
    EXPECT_EQ(data.cash, 1e14 - 1.4e13 + 4e13);
    EXPECT_EQ(data.GetTabBuff() + data.GetSecondsBuff(), 0);
}

TEST_F(CompanyTest, EachTotalHasItsOwnLabelAndReturnsToZero) {
    // The prices add up to 30T against 60T at the start, hence -50%. Their fractions have no exact
    // binary form, so a total kept by adding and subtracting could end slightly off zero.
    StartAfterIntro(Owned(0, "10000000000000.3", 2) + Owned(1, "20000000000000.1"));
    Play("tap tab_company\nexpect text txt_totalCurrentCostCompany (▼-50.00%)");
    EXPECT_EQ(Read("txt_totalStartCostCompany"), Tr("CompanyTotalStartCost:") + "60T$");
    EXPECT_EQ(Read("txt_totalInvsetCostCompany"), Tr("CompanyInvestMoney") + "2T$");
    Play("tap company/0/image_buy\ntap company/1/image_buy");
    // With nothing owned there is no start cost to compare with, so the percentage must be gone.
    EXPECT_EQ(Read("txt_totalCurrentCostCompany").find('%'), std::string::npos);
}

TEST_F(CompanyTest, LoadBringsPricesAndLevelsIntoRangeAndPicksNewsByPrice) {
    StartAfterIntro(Owned(0, "-5", 9) + Owned(1, "6e13", -1) + Owned(2, "9.1e13") + "set investLevel3 int 4");
    const auto& levels = DataMgr::Instance().main.dataCompany.investLevelArr;
    // Level 9 is cut to 5 and -1 raised to 1. Company 2 is stored with level 1, and company 3 is
    // not owned, so its stored 4 becomes 0.
    EXPECT_EQ(std::vector(levels.begin(), levels.begin() + 4), (std::vector{5, 1, 1, 0}));
    // The levels 5 + 1 + 1 make 7, at 60 each.
    EXPECT_EQ(DataMgr::Instance().GetTabBuff(), 7 * 60);
    // The floor is half of the 20T purchase price.
    EXPECT_EQ(Company(0).currentCost, 1e13);
    EXPECT_TRUE(IsFromPool(Company(0).currentNotice, "CompanyNegativeText", 48));
    EXPECT_TRUE(IsFromPool(Company(1).currentNotice, "CompanyNormalText", 56));
    // At 9.1e13 company 2 stands about 52% above its start of 60T.
    EXPECT_TRUE(IsFromPool(Company(2).currentNotice, "CompanyPositiveText", 7));
}

TEST_F(CompanyTest, PricesMoveOnceAMinuteByAllThatWasPaid) {
    StartAfterIntro(Owned(0, "2.2e13", 2));
    Play("wait 59.8");
    EXPECT_EQ(Company(0).currentCost, 2.2e13);
    Play("wait 0.4");
    // The step is a ten-thousandth of the 22T paid, which is 20T for the company and 2T for level
    // 2.
    const double moved = 2.2e13 + 2.2e13 * 1e-4;
    EXPECT_DOUBLE_EQ(Company(0).currentCost, moved) << "the first trend acts from the second minute";
    EXPECT_DOUBLE_EQ(DataMgr::Instance().main.dataCompany.totalCompanyCurrentCost, moved);

    // A strong downward trend does nothing on a step of zero. The next step, though upward itself,
    // lets it act, and the price stops at the floor of 1e13.
    Company(0).increaseValue = -0.9;
    Company(0).AddCost(0);
    EXPECT_DOUBLE_EQ(Company(0).currentCost, moved);
    Company(0).AddCost(1e-4);
    EXPECT_EQ(Company(0).currentCost, 1e13);
}

TEST_F(CompanyTest, ASoldCompanyWaitsAMinuteAlsoBehindAClosedTab) {
    StartAfterIntro(Owned(0, "3e13"));
    Play("tap tab_company\ntap company/0/image_buy\nexpect text company/0/txt_time 01:00");
    // Goes past the button: the purchase itself must refuse during the wait.
    Company(0).BuyWealth();
    EXPECT_FALSE(Company(0).IsOwned());
    Play(R"(
        key back
        wait 58
        tap tab_company
        expect text company/0/txt_time 00:02
        wait 2.1
        tap company/0/image_buy
    )");
    // Sold for 30T and bought back for 20T, which leaves 10T and shows that the last press did
    // buy.
    EXPECT_EQ(DataMgr::Instance().cash, 1e13);
}

TEST_F(CompanyTest, TheTickerSaysWhatItIsForUntilACompanyIsOwned) {
    StartAfterIntro();
    Play("tap tab_company\nwait 1");
    EXPECT_EQ(Read("txt_companyName"), Tr("CompanyNewsTitle"));
    EXPECT_EQ(Read("txt_companyInfo"), Tr("CompanyNewsNone"));
}

TEST_F(CompanyTest, TheTickerCyclesThroughTheOwnedAndResumesAfterHiding) {
    StartAfterIntro(Owned(2, "6e13") + Owned(9, "4e15"));
    const std::string first = Tr("Company2") + "▲0.00%";
    // A price of 4e15 shown as -20% means a start of 5e15.
    const std::string last = Tr("Company9") + "▼-20.00%";
    Play("tap tab_company");
    // The waits add up: company 2 at 1 s, company 9 at 6 s, nothing at 11 s and 19 s, and company
    // 2 again at 21 s.
    for (const auto& [wait, line] :
         {std::pair{"wait 1", first}, {"wait 5", last}, {"wait 5", ""}, {"wait 8", ""}, {"wait 2", first}}) {
        Play(wait);
        EXPECT_EQ(Read("txt_companyName"), line);
    }
    Play("key back\ntap tab_company\nwait 1");
    // Reopening the tab goes on with the company after the one last shown, instead of starting
    // over.
    EXPECT_EQ(Read("txt_companyName"), last);
    EXPECT_EQ(Read("txt_companyInfo"), Company(9).currentNotice);
}
