#include <cmath>
#include <limits>

#include "core/config.h"
#include "core/data_mgr.h"
#include "town/donate/donate.h"
#include "town/scene_town.h"
#include "town/town_visit.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// Each gift at its own price, one by one: 1.03 to the level, worked out in double and rounded to single precision as
/// a single-precision power always has been, or left in double where single precision cannot hold it; times 500B.
double FreeGiftsPaid(int gifts) {
    double total = 0;
    for (int level = 0; level < gifts; ++level) {
        const double growth = std::pow(double{1.03f}, level);
        total += (growth <= std::numeric_limits<float>::max() ? static_cast<float>(growth) : growth) * 5e11;
    }
    return total;
}

}  // namespace

class DonateTest : public TownVisitTest {
protected:
    /// The hall has been paid for once.
    void EnterHall(std::string_view setUp) {
        StartInTown("set buyFood bool true\n" + std::string(setUp));
        Enter("donate");
    }

    static SceneTown_Donate& Hall() {
        return static_cast<SceneTown_Donate&>(*SceneTown::Instance().Panel(eTOWN_MENU::donate));
    }
};

// A gift is saved with its payment and its points, tells its story, and the story's own button brings the angel.
TEST_F(DonateTest, AGiftIsSavedWithItsPaymentAndItsPoints) {
    EnterHall("set cash double 10000000000000");
    Play(R"(
        tap donate10/btn_buy
        expect shown popupCartoon
        tap popupCartoon/btn_skip
        expect text defaultPopup 60
        key back
        expect shown donate10/txt_done
        expect hidden donate10/btn_buy
        expect text donate10/txt_done Completed
        kill
        expect key cash 0
        expect key donateLevel10 1
        expect key donatePoint 60
        expect key extraPoint 70
    )");
}

TEST_F(DonateTest, RowsAreGoldWhenGivenOrangeWhenAffordableAndLemonOtherwise) {
    EnterHall("set cash double 50000000\nset donateLevel0 int 3");
    const auto& rows = Hall().btn_donateArr;
    EXPECT_EQ(rows[0]->image_btn->color, Config::COLOR_GOLD);
    EXPECT_EQ(rows[1]->image_btn->color, Config::COLOR_ORANGE);
    EXPECT_EQ(rows[2]->image_btn->color, Config::COLOR_LEMON);
    Play("expect hidden donate0/btn_buy\nexpect text txt_totalDonate 10M\nexpect text donate1/txt_level Lv 0");
    DataMgr::Instance().cash = 1e8;
    Play("wait 0.3");
    EXPECT_EQ(rows[2]->image_btn->color, Config::COLOR_ORANGE);
}

// The free gift is saved with its payment at once. However its thank-you closes, the angel is drawn once, one time in
// five, and each free gift counts at the price of its own level.
TEST_F(DonateTest, TheFreeGiftGrowsDearerAndTheAngelComesOneTimeInFive) {
    EnterHall("set cash double 1e16");
    Play(R"(
        tap freeDonate/btn_buy
        expect text defaultPopup You gave 500B
        kill
        expect key freeLevel 1
        expect key cash 9999500000000000
    )");
    EnterHall("");
    auto& record = DataMgr::Instance().town.dataDonate;
    int angels = 0;
    int expectedPoints = 0;
    for (int gift = 1; gift <= 200; ++gift) {
        Play(gift % 2 ? "tap freeDonate/btn_buy\nkey back" : "tap freeDonate/btn_buy\ntap btn_defaultPopupYes");
        if (record.point > expectedPoints) {
            ++angels;
            expectedPoints += SceneTown_Donate::AngelBonus(record.freeLevel);
            EXPECT_EQ(record.point, expectedPoints);
            Play("expect text defaultPopup angel\nkey back");
        }
        Play("expect hidden defaultPopup");
    }
    EXPECT_NEAR(angels, 40, 15);
    EXPECT_EQ(record.freeLevel, 201);
    EXPECT_EQ(DataMgr::Instance().town.dataHouse.extraPoint, 10 + record.point);
    const double paid = FreeGiftsPaid(201);
    EXPECT_NEAR(record.GetTotalDonate(), paid, paid * 1e-12);
    EXPECT_EQ(SceneTown_Donate::AngelBonus(1), 30);
    EXPECT_EQ(SceneTown_Donate::AngelBonus(10), 35);
}

// The free gift costs 500B times 1.03 to the power of its level, the power reckoned in single precision; past that
// precision's range the power goes on growing in double, up to the level past which no amount could pay it. The total
// counts each gift made at the price of its own level.
TEST_F(DonateTest, FreeGiftPricesFollowTheirLevelInSinglePrecisionAndStayFinite) {
    const double LAST_PRICE = std::pow(double{1.03f}, DataDonate::MOST_FREE_LEVEL) * 5e11;
    struct Case {
        int level;
        double price;
        std::string_view shown;
        double total;
    };
    const Case cases[] = {
        {0, 5e11, "500B", 0},
        {9, 652'386'426'925.659, "652B386M426K", 5'079'552'471'637.726},
        {100, 9'609'289'169'311.52, "9T609B289M", 303'643'266'141'414.69},
        // The last level that single precision can reckon, and the first that it cannot.
        {3001, 1.672804307155126e50, "", FreeGiftsPaid(3001)},
        {3002, std::pow(double{1.03f}, 3002) * 5e11, "", FreeGiftsPaid(3002)},
        {3100, std::pow(double{1.03f}, 3100) * 5e11, "", FreeGiftsPaid(3100)},
        // Beyond the most money there is, a level loads as the last whose price is less.
        {30000, LAST_PRICE, "", FreeGiftsPaid(DataDonate::MOST_FREE_LEVEL)},
        {1'000'000'000, LAST_PRICE, "", FreeGiftsPaid(DataDonate::MOST_FREE_LEVEL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EnterHall("set cash double 0\nset freeLevel int " + std::to_string(c.level));
        const auto& record = DataMgr::Instance().town.dataDonate;
        EXPECT_NEAR(record.freeCost, c.price, c.price * 1e-12);
        EXPECT_NEAR(record.GetTotalFree(), c.total, c.total * 1e-12);
        EXPECT_TRUE(std::isfinite(record.GetTotalDonate()));
        if (!c.shown.empty()) Play("expect text freeDonate/txt_cost " + std::string(c.shown));
        Play("expect text freeDonate/txt_level Lv " + std::to_string(record.freeLevel));
        Play("wait 1\nkill");
    }
}

// The network answers in a later frame, by which time the player may have opened something else: the board then
// closes the hall alone and leaves the rest as it was. Two hundred and fifty free gifts come to about 2.7e16, which
// the board counts as 2. A player who has left the hall by then is not shown the board. Signed out, the hall says
// so and stays.
TEST_F(DonateTest, TheRankingClosesTheHallAloneAndOpensTheDonationBoard) {
    EnterHall("set cash double 0\nset freeLevel int 250");
    Hall().btn_ranking->onClick();
    Popup::Instance().ShowDefaultPopup("icon/1f49d", "on top");
    Play(R"(
        wait 0.3
        expect hidden donate
        expect shown leaderboard
        expect text leaderboard/txt_score 2
        key back
        expect hidden leaderboard
        expect text defaultPopup on top
        key back
        expect shown map_donate
        expect key TryLogin 1
    )");
    DataMgr::Instance().town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::donate)] = false;
    Enter("donate");
    Hall().btn_ranking->onClick();
    PopupMgr::Instance().Close(Hall().GetNode());
    Play("wait 0.3\nexpect hidden leaderboard\nexpect shown map_donate");
}

TEST_F(DonateTest, SignedOutTheRankingSaysSoAndTheHallStays) {
    EnterHall("set TryLogin int 0");
    Play(R"(
        tap btn_ranking
        wait 0.3
        expect text defaultPopup outside world
        expect hidden leaderboard
        key back
        expect shown donate/btn_ranking
    )");
}
