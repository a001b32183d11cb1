/*
 * Plays the four games of the PC café and checks their pay, their best scores and what happens
 * when one is left halfway. The fixtures wrap shared helpers that play a game to its end, and each
 * test notes the cash beforehand and compares it once the result is closed. A new best doubles the
 * pay, so the saved best a test starts with decides which sum it expects. isMiniGame is read after
 * each way out, because the town gets its touches back only when it is false.
 */
#include <map>

#include "core/data_mgr.h"
#include "minigames/pccafe/find_costs.h"
#include "minigames/pccafe/mini_game.h"
#include "platform/widgets/image.h"
#include "support/playing_well.h"
#include "town/town_menu.h"
#include "town_visit.h"
#include "ui/input_mgr.h"

TEST(MiniGameTest, TheClockReadsMinutesAndSecondsAndPaysLessTheLongerItRuns) {
    EXPECT_EQ(ChangeTimerUnit(0), "00:00");
    EXPECT_EQ(ChangeTimerUnit(61), "01:01");
    // Minutes do not roll over into hours: 3725 seconds are 62 x 60 + 5.
    EXPECT_EQ(ChangeTimerUnit(3725), "62:05");
    // Both sides of each limit are listed, as the upper one belongs to the better pay: 60 seconds
    // still earn 150 taps, 61 earn 100.
    const std::map<int, int> taps{{1, 150},  {60, 150}, {61, 100}, {120, 100}, {121, 70},
                                  {180, 70}, {181, 50}, {240, 50}, {241, 30},  {5000, 30}};
    for (const auto& [seconds, expected] : taps) EXPECT_EQ(TimedRewardTaps(seconds), expected) << seconds;
}

class PcCafeTest : public TownVisitTest {
protected:
    // The leading :: is needed in these wrappers: the member hides the free function of the same
    // name, so a plain call would not find it.
    void TapNode(Node& node) { ::TapNode(player, node); }
    std::string TurnOver(int i) { return ::TurnOver(player, i); }
    void MatchAllPairs() { ::MatchAllPairs(player); }

    void StartMatchGame() { Play("tap btn_miniGame4\nexpect shown btn_start\ntap btn_start\nwait 1.1"); }

    // Reads the digits by position, so it holds only while the minutes have two digits: "01:01"
    // gives 1 x 60 + 1 = 61.
    static int Seconds(const std::string& clock) {
        return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
    }
};

TEST_F(PcCafeTest, OnlyAFirstGameOrAStrictlyQuickerOneIsANewBestAndDoublesThePay) {
    StartAfterIntro();
    struct Case {
        int seconds, best;
        bool newBest;
        double reward;
    };
    // A best of 0 means none yet, so 90 seconds count as a new best and 100 taps become 200.
    // Equalling 60 is not quicker and pays the plain 150. With 1 as the third argument the rewards
    // come out as bare tap counts.
    for (const Case& c :
         {Case{90, 0, true, 200}, Case{59, 60, true, 300}, Case{60, 60, false, 150}, Case{241, 30, false, 30}}) {
        const TimedResult result = TimedGameResult(c.seconds, c.best, 1, true);
        EXPECT_EQ(result.newBest, c.newBest) << c.seconds;
        EXPECT_EQ(result.reward, c.reward) << c.seconds;
        // The text must name the old best exactly when it was not beaten.
        EXPECT_EQ(result.text.find(ChangeTimerUnit(c.best)) != std::string::npos, !c.newBest) << c.seconds;
    }
}

// A first game is a new best: the time is kept and the pay doubled. The result closed by the back key pays, once.
TEST_F(PcCafeTest, AFinishedCardMatchPaysByItsTimeAndAFirstOneDoubles) {
    StartInTown();
    Enter("pcCafe");
    StartMatchGame();
    DataMgr& data = DataMgr::Instance();
    const double cash = data.cash;
    MatchAllPairs();
    Play("expect text txt_count 36 / 36\nexpect shown textPopup");
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    const int seconds = Seconds(Read("txt_timer"));
    EXPECT_EQ(data.town.dataPcCafe.matchGameBestTime, seconds);
    // The clock has to stand still once the last pair is found, or the time shown would drift from
    // the time saved and paid.
    Play("wait 2\nexpect text txt_timer " + ChangeTimerUnit(seconds));
    const double reward = 2 * TimedRewardTaps(seconds) * data.GetTotalCashPerTab();
    Play("key back\nexpect hidden textPopup\nexpect hidden matchGame");
    EXPECT_EQ(data.cash, cash + reward);
    // The second press leaves the café, and the cash is compared again to show that leaving does
    // not pay the result a second time.
    Play("key back\nexpect shown map_pcCafe");
    EXPECT_EQ(data.cash, cash + reward);
    Play("kill\nexpect key matchGameBestTime " + std::to_string(seconds));
}

TEST_F(PcCafeTest, ACardMatchSlowerThanTheBestPaysOnceOver) {
    // A best of 1 cannot be beaten here: StartMatchGame alone waits 1.1 seconds, and a new best
    // must be strictly quicker.
    StartInTown("set matchGameBestTime int 1");
    Enter("pcCafe");
    StartMatchGame();
    const double cash = DataMgr::Instance().cash;
    MatchAllPairs();
    const int seconds = Seconds(Read("txt_timer"));
    const double reward = TimedRewardTaps(seconds) * DataMgr::Instance().GetTotalCashPerTab();
    Play("expect text textPopup/txt 00:01\ntap btn_textPopupYes");
    EXPECT_EQ(DataMgr::Instance().cash, cash + reward);
    EXPECT_EQ(DataMgr::Instance().town.dataPcCafe.matchGameBestTime, 1);
}

// Left while a wrong pair still shows, by either way out: nothing is paid, the touches go back to the town, and the
// next visit deals a game that answers every tap.
TEST_F(PcCafeTest, ACardMatchLeftHalfwayPaysNothingAndTheNextOnePlays) {
    StartInTown();
    DataMgr& data = DataMgr::Instance();
    for (const char* leave : {"tap menuTitleBar/btn_close", "key back"}) {
        SCOPED_TRACE(leave);
        // Cleared before each Enter so that the café can be visited again within the same running
        // game.
        data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
        Enter("pcCafe");
        StartMatchGame();
        const double cash = data.cash;
        int other = 1;
        const std::string face = TurnOver(0);
        while (TurnOver(other) == face) ++other;
        Play(std::string(leave) + "\nexpect shown map_pcCafe");
        EXPECT_FALSE(InputMgr::Instance().isMiniGame);
        // Gives whatever the abandoned cards still had pending time to run, so that a late payment
        // would show in the cash.
        Play("wait 1");
        EXPECT_EQ(data.cash, cash);
        EXPECT_EQ(data.town.dataPcCafe.matchGameBestTime, 0);
    }
    data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
    Enter("pcCafe");
    Play("expect hidden matchGame");
    StartMatchGame();
    // These are the readings of a fresh deal 1.1 seconds in: neither the clock nor the pairs of
    // the games left before may carry over.
    Play("expect text txt_timer 00:01\nexpect text txt_count 0 / 36");
    MatchAllPairs();
    Play("expect shown textPopup\ntap btn_textPopupYes");
    EXPECT_GT(data.town.dataPcCafe.matchGameBestTime, 0);
}

class CoinCatchTest : public PcCafeTest {
protected:
    void ChaseCoins() { ::ChaseCoins(player); }

    void StartCoinGame() { Play("tap btn_miniGame1\nexpect shown btn_start\ntap btn_start\nexpect hidden btn_start"); }
};

// The first game's catch is a new best and pays twice over, once, also when its result is closed by the back key.
TEST_F(CoinCatchTest, CaughtCoinsPayATapEachAndAFirstGameDoubles) {
    StartInTown();
    Enter("pcCafe");
    DataMgr& data = DataMgr::Instance();
    const double cash = data.cash;
    StartCoinGame();
    ChaseCoins();
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    const int caught = std::stoi(Read("txt_score"));
    EXPECT_GT(caught, 0);
    EXPECT_EQ(data.town.dataPcCafe.leagueOverwatchLegendBestScore, caught);
    const double reward = 2 * caught * data.GetTotalCashPerTab();
    Play("expect shown textPopup\nkey back\nexpect hidden textPopup\nexpect shown btn_gameExit");
    EXPECT_EQ(data.cash, cash + reward);
    // Closing this result leaves the game's panel open, unlike the card match, so the exit button
    // has to be tapped before the back key can leave the café.
    Play("tap btn_gameExit\nexpect hidden leagueOverwatchLegend\nkey back\nexpect shown map_pcCafe");
    EXPECT_EQ(data.cash, cash + reward);
    Play("kill\nexpect key leagueOverwatchLegendBestScore " + std::to_string(caught));
}

TEST_F(CoinCatchTest, ACatchNoBetterThanTheBestPaysOnceOver) {
    // The best must stay above anything ChaseCoins can catch in one game, or the pay would double.
    StartInTown("set leagueOverwatchLegendBestScore int 1000");
    Enter("pcCafe");
    const double cash = DataMgr::Instance().cash;
    StartCoinGame();
    ChaseCoins();
    const int caught = std::stoi(Read("txt_score"));
    Play("tap btn_textPopupYes");
    EXPECT_EQ(DataMgr::Instance().cash, cash + caught * DataMgr::Instance().GetTotalCashPerTab());
    EXPECT_EQ(DataMgr::Instance().town.dataPcCafe.leagueOverwatchLegendBestScore, 1000);
}

TEST_F(CoinCatchTest, ARainLeftHalfwayPaysNothingAndTheNextOnePlays) {
    StartInTown();
    DataMgr& data = DataMgr::Instance();
    for (const char* leave : {"tap menuTitleBar/btn_close", "key back"}) {
        SCOPED_TRACE(leave);
        data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
        Enter("pcCafe");
        const double cash = data.cash;
        StartCoinGame();
        Play("wait 3\n" + std::string(leave) + "\nexpect shown map_pcCafe");
        EXPECT_FALSE(InputMgr::Instance().isMiniGame);
        // The game lasts 10 seconds and 3 were played, so 10 more outlast the 7 that were left: a
        // rain still running would have ended and shown its result by now.
        Play("wait 10\nexpect hidden textPopup");
        EXPECT_EQ(data.cash, cash);
        EXPECT_EQ(data.town.dataPcCafe.leagueOverwatchLegendBestScore, 0);
    }
    data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
    Enter("pcCafe");
    Play("expect hidden leagueOverwatchLegend\nexpect hidden matchGame");
    StartCoinGame();
    Play("expect text txt_score 0\nexpect text txt_gameTime 10.0s");
    ChaseCoins();
    Play("expect shown textPopup\ntap btn_textPopupYes");
    EXPECT_GT(data.town.dataPcCafe.leagueOverwatchLegendBestScore, 0);
}

// A coin that falls past the sky slips behind the screen's lower frame, which reaches the foot of the screen.
TEST_F(CoinCatchTest, CoinsBelowTheSkyAreHiddenByTheScreensFrame) {
    StartInTown();
    Enter("pcCafe");
    StartCoinGame();
    const Node& foot = ShownNode("image_screenFoot");
    const Node& pool = ShownNode("coinPool");
    EXPECT_GT(foot.SiblingIndex(), pool.SiblingIndex());
    const Rect frame = foot.CanvasRect();
    // The canvas has its origin in the middle, so its foot lies at minus half its height.
    EXPECT_LE(frame.min.y, -CANVAS.y / 2);
    int below = 0;
    // Touching is the only step in this loop that can move the game on; the loop ends when the
    // exit button appears.
    while (!Matches("leagueOverwatchLegend/btn_gameExit").at(0)->IsShown()) {
        player.Touch({-300, 280});
        for (const auto& coin : ShownNode("coinPool").Children()) {
            const Rect drawn = coin->CanvasRect();
            // Skips hidden coins and those whose lower edge has not yet passed the frame's top.
            // The rest must lie within the frame at the bottom and both sides, or a part would
            // stick out.
            if (!coin->IsShown() || drawn.min.y >= frame.max.y) continue;
            ++below;
            EXPECT_GE(drawn.min.y, frame.min.y);
            EXPECT_GE(drawn.min.x, frame.min.x);
            EXPECT_LE(drawn.max.x, frame.max.x);
        }
    }
    // Without a single coin below the sky the checks in the loop would never have run, and the
    // test would prove nothing.
    EXPECT_GT(below, 0);
}

class ShelfAndDashTest : public PcCafeTest {
protected:
    static Node& Book(int i) { return *Matches("bookParent/book (" + std::to_string(i) + ")").at(0); }
    static Node& Sum(int i) { return *Matches("buttonParent/button (" + std::to_string(i) + ")").at(0); }

    void OpenTheCoinBooks() { ::OpenTheCoinBooks(player); }
    void TapTheSumsInOrder() { ::TapTheSumsInOrder(player); }
};

TEST_F(ShelfAndDashTest, EveryCoinFoundPaysAHundredTapsAndAFirstHuntDoubles) {
    StartInTown();
    Enter("pcCafe");
    DataMgr& data = DataMgr::Instance();
    const double cash = data.cash;
    Play("tap btn_miniGame2");
    OpenTheCoinBooks();
    // The first number is the coins found, the second the tries left. Twenty tries for twenty
    // coins leave no room for a wrong book.
    Play("expect text txt_count 20 / 0\nexpect shown textPopup");
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    EXPECT_EQ(data.town.dataPcCafe.findCoinBestScore, 20);
    // The whole hunt of twenty coins is worth 100 taps, doubled as a first best.
    const double reward = 2 * 100 * data.GetTotalCashPerTab();
    Play("key back\nexpect hidden findCoins");
    EXPECT_EQ(data.cash, cash + reward);
    Play("key back\nexpect shown map_pcCafe");
    EXPECT_EQ(data.cash, cash + reward);
}

// Twenty wrong books end the hunt with nothing found, which still pays the smallest prize, and is no new best.
TEST_F(ShelfAndDashTest, AHuntWithoutACoinPaysTheSmallestPrize) {
    StartInTown();
    Enter("pcCafe");
    const double cash = DataMgr::Instance().cash;
    Play("tap btn_miniGame2\ntap btn_start");
    std::vector<int> empty;
    for (int i = 0; i < 50; ++i) {
        // The coin books are known by their sprite, so this can only be read after the start
        // button has been tapped.
        if (Book(i).Get<Image>()->sprite != Sprite("minigames/books#coinBook")) empty.push_back(i);
    }
    Play("wait 0.4");
    TapNode(Book(empty[0]));
    // Tapping an opened book again must cost nothing: two taps leave 19 tries, not 18. The
    // nineteen other books below then use up the rest.
    TapNode(Book(empty[0]));
    Play("expect text txt_count 0 / 19");
    for (int i = 1; i < 20; ++i) TapNode(Book(empty[i]));
    Play("expect shown textPopup\ntap btn_textPopupYes");
    // The smallest prize is a flat 10000 and does not grow with the cash per tap.
    EXPECT_EQ(DataMgr::Instance().cash, cash + 10000);
    EXPECT_EQ(DataMgr::Instance().town.dataPcCafe.findCoinBestScore, 0);
}

TEST_F(ShelfAndDashTest, TheSumsTappedInOrderPayByTheTimeAndAFirstDashDoubles) {
    StartInTown();
    Enter("pcCafe");
    DataMgr& data = DataMgr::Instance();
    const double cash = data.cash;
    // The clock counts the second that has begun, so it reads 00:01 after a tenth of one.
    Play("tap btn_miniGame3\ntap btn_start\nwait 0.1\nexpect text txt_timer 00:01");
    Play("expect text txt_count " + BillionLabel(1));
    // Looks through the sums for the second one and taps it while the first is still wanted; the
    // wanted sum must not change.
    for (int i = 0; i < 30; ++i) {
        if (TextOf(Sum(i)) == BillionLabel(2)) TapNode(Sum(i));
    }
    Play("expect text txt_count " + BillionLabel(1));
    // Leaves this dash unfinished. No best time is kept from it, so the dash below is still the
    // first and pays double.
    Play("key back");
    data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
    Enter("pcCafe");
    Play("tap btn_miniGame3");
    TapTheSumsInOrder();
    Play("expect shown textPopup");
    const int seconds = Seconds(Read("txt_timer"));
    EXPECT_EQ(data.town.dataPcCafe.findCostBestTime, seconds);
    Play("tap btn_textPopupYes\nexpect hidden findCosts");
    EXPECT_EQ(data.cash, cash + 2 * TimedRewardTaps(seconds) * data.GetTotalCashPerTab());
}

// Left halfway by either way out: nothing is paid, the touches go back to the town, and the next visit plays.
TEST_F(ShelfAndDashTest, AHuntOrADashLeftHalfwayPaysNothingAndTheNextOnePlays) {
    StartInTown();
    DataMgr& data = DataMgr::Instance();
    for (const char* game : {"btn_miniGame2", "btn_miniGame3"}) {
        for (const char* leave : {"tap menuTitleBar/btn_close", "key back"}) {
            SCOPED_TRACE(std::string(game) + " " + leave);
            data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
            Enter("pcCafe");
            const double cash = data.cash;
            Play(std::string("tap ") + game + "\ntap btn_start\nwait 0.5");
            // One side is made a std::string so that the texts are compared; two plain pointers
            // would compare addresses.
            TapNode(game == std::string("btn_miniGame2") ? Book(0) : Sum(0));
            Play(std::string(leave) + "\nexpect shown map_pcCafe");
            EXPECT_FALSE(InputMgr::Instance().isMiniGame);
            EXPECT_EQ(data.cash, cash);
        }
    }
    // Checked after all four rounds, two games by two ways out, so a score saved by one of them
    // would still show.
    EXPECT_EQ(data.town.dataPcCafe.findCoinBestScore, 0);
    EXPECT_EQ(data.town.dataPcCafe.findCostBestTime, 0);
    data.town.isMenuDoneArr[static_cast<int>(eTOWN_MENU::pcCafe)] = false;
    Enter("pcCafe");
    Play("tap btn_miniGame2");
    OpenTheCoinBooks();
    Play("expect shown textPopup\ntap btn_textPopupYes");
    EXPECT_EQ(data.town.dataPcCafe.findCoinBestScore, 20);
}
