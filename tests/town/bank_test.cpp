#include <cmath>

#include "core/data_mgr.h"
#include "core/records/data_town_buildings.h"
#include "town/town_visit.h"

class BankTest : public TownVisitTest {
protected:
    /// On a day on which the bank has not been visited yet.
    void EnterBank(std::string_view setUp = "") {
        StartInTown("set isMenuDones5 bool false\n" + std::string(setUp));
        Enter("bank");
    }
};

// After every kind of trade the store holds the cash and the deposit of the same moment. A keypad sum is counted
// against the cash again when it is confirmed.
TEST_F(BankTest, EveryTradeIsSavedWithBothItsSides) {
    EnterBank("set cash double 2500000000");
    Play(R"(
        tap btn_saving0
        expect text popupCartoon Sprout Savings
        tap popupCartoon/btn_skip
        tap btn_saving0
        expect hidden popupCartoon
        kill
        expect key totalDeposit 100000000
        expect key bankButton0 true
        expect key cash 2400000000
    )");
    EnterBank();
    Play(R"(
        tap btn_freeAdd
        repeat 3 tap btn_deposit0
        tap btn_deposit2
        expect text inputParent/txt_total 10B300M
        tap btn_reset
        expect text inputParent/txt_total 0
        repeat 2 tap btn_deposit1
        tap inputParent/btn_yes
        expect text textPopup tucked up safe
        key back
        tap btn_freeAdd
        tap btn_deposit1
        tap inputParent/btn_yes
        expect text defaultPopup Not enough
        key back
        expect text txt_totalDeposit 2B100M
        tap btn_maxAdd
        kill
        expect key totalDeposit 2500000000
        expect key cash 0
    )");
    EnterBank();
    Play(R"(
        tap btn_withdraw
        expect text txt_totalDeposit 0
        kill
        expect key totalDeposit 0
        expect key interestRate 0
        expect key bankButton0 false
    )");
    Play("start");
    EXPECT_GT(DataMgr::Instance().cash, 2.5e9) << "the deposit and its interest";
}

// Reckoned in single precision, halves going to the even neighbour; a deposit beyond single precision's range still
// earns a finite interest.
TEST(BankInterestTest, EachSecondEarnsAMillionthOfTheDeposit) {
    for (const auto& [deposit, interest] : {std::pair{499'999.0, 0.0},
                                            {1.5e6, 2.0},
                                            {2.5e6, 2.0},
                                            {1e8, 100.0},
                                            {1e12, 1e6},
                                            {1e19, 9'999'999'827'968.0},
                                            {1e40, 1e34},
                                            {1e300, 1e294}}) {
        DataBank bank;
        bank.totalDeposit = deposit;
        bank.AddInterestRate();
        EXPECT_TRUE(std::isfinite(bank.interestRate)) << deposit;
        EXPECT_NEAR(bank.interestRate, interest, interest * 1e-12) << deposit;
    }
}

TEST_F(BankTest, TheThiefComesOnTheFifthVisitAloneAndAnEmptyBankForgetsItsInterest) {
    EnterBank("set enterBankCount int 4\nset interestRate double 50");
    Play("expect text popupCartoon The Bank Job\ntap popupCartoon/btn_skip\nexpect text txt_interestRate Interest: 0");
    EXPECT_EQ(DataMgr::Instance().town.dataBank.enterBankCount, 5);
    Play("kill");
    EnterBank();
    Play("expect hidden popupCartoon\nexpect shown btn_saving4");
}
