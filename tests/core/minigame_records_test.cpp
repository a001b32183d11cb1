/*
 * Checks the records of the mini-games: fish and dishes, the stacking score, parking and driving.
 * Most tests fill the store, start the game so that the records load, change them through their
 * own methods and then read the keys back. A key read before any quit proves that the method wrote
 * it at once, and a second start proves that it loads again.
 */
#include <algorithm>
#include <set>

#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "support/game_test.h"

class MinigameRecordsTest : public GameTest {
protected:
    static DataFish& Fish() { return DataMgr::Instance().m_DataFish; }

    /// Stores these counts, by kind, before the start.
    void StartWithFish(const DataFish::Catch& counts) {
        // Builds one line per kind, such as "set RedFish int 2", because the store keys are the
        // fish names themselves. The counts must follow the order of FishesList.
        std::string setUp;
        for (int i = 0; i < DataFish::FishesCount; ++i) {
            setUp += "set " + std::string(DataFish::FishesList[i]) + Indexed(" int ", counts[i]) + "\n";
        }
        StartAfterIntro(setUp);
    }
};

// The quit writes the defaults, so keys that were never set read as 0 or false afterwards.
TEST_F(MinigameRecordsTest, AnEmptyStoreHoldsNoResults) {
    StartAfterIntro();
    Play(R"(
        quit
        expect key RedFish 0
        expect key Whale 0
        expect key MadeFoodCount 0
        expect key SingleBestScore 0
        expect key MultiTotalRecord 0
        expect key isPlayLock false
        expect key TimeofLock 2026/03/02 10:00:00
    )");
}

// Negative counts load as 0. A lock time that cannot be read as a date is replaced by the same
// time that an empty store gets.
TEST_F(MinigameRecordsTest, StoredResultsAreBroughtIntoRange) {
    StartAfterIntro("set Crab int -4\nset MadeFoodCount int -1\nset MultiWin int -2\nset TimeofLock string never");
    EXPECT_EQ(Fish().GetFishCount(3), 0);
    EXPECT_EQ(Fish().c_MadeFood, 0);
    EXPECT_EQ(DataMgr::Instance().Ssah.MultiWin, 0);
    Play("quit\nexpect key TimeofLock 2026/03/02 10:00:00");
}

// The stock is exactly one dish, so every count must end at 0.
TEST_F(MinigameRecordsTest, ADishTakesItsFishAndIsWrittenStraightAway) {
    StartWithFish(DataFish::DISH);
    ASSERT_TRUE(Fish().CheckOfAllHave());
    EXPECT_TRUE(Fish().MakingFood());
    for (int i = 0; i < DataFish::FishesCount; ++i) EXPECT_EQ(Fish().GetFishCount(i), 0) << DataFish::FishesList[i];
    Play("expect key MadeFoodCount 1\nexpect key RedFish 0\nexpect key Whale 0");
}

TEST_F(MinigameRecordsTest, WithoutEveryFishNoDishIsCooked) {
    // A dish takes 30 of kind 0 and 3 of kind 9. With 29 of kind 0 the cooking is refused, and a
    // direct call to SubstractFish must also leave every count alone rather than take a part of
    // the fish.
    DataFish::Catch oneShort = DataFish::DISH;
    --oneShort[0];
    StartWithFish(oneShort);
    EXPECT_FALSE(Fish().CheckOfAllHave());
    EXPECT_FALSE(Fish().MakingFood());
    Fish().SubstractFish();
    EXPECT_EQ(Fish().c_MadeFood, 0);
    EXPECT_EQ(Fish().GetFishCount(0), 29);
    EXPECT_EQ(Fish().GetFishCount(9), 3);
}

TEST_F(MinigameRecordsTest, ACatchIsWrittenStraightAwayAndOnlyKindsThatExistCount) {
    StartWithFish({2, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    // An empty catch is all zeros and changes nothing.
    Fish().AddFish({});
    Play("expect key RedFish 2\nexpect key Whale 1");
    // Kinds left out of the list count as 0, so this adds one RedFish to the 2 in stock and 4
    // Crab.
    Fish().AddFish({1, 0, 0, 4});
    Play("expect key RedFish 3\nexpect key Crab 4\nquit\nstart");
    EXPECT_EQ(Fish().GetFishCount(3), 4);
    // Valid kinds run from 0 to 9. Reading outside them gives 0 and writing outside them is
    // ignored, so the first and last kinds keep their own values.
    EXPECT_EQ(Fish().GetFishCount(10), 0);
    EXPECT_EQ(Fish().GetFishCount(-1), 0);
    Fish().SetFishCount(-1, 5);
    Fish().SetFishCount(10, 5);
    Fish().SetFishCount(9, 5);
    EXPECT_EQ(Fish().GetFishCount(9), 5);
    EXPECT_EQ(Fish().GetFishCount(0), 3);
}

TEST_F(MinigameRecordsTest, ANewBestStackIsWrittenStraightAway) {
    StartAfterIntro();
    DataMgr::Instance().Ssah.SetBestScore(41);
    Play("expect key SingleBestScore 41\nquit\nstart");
    EXPECT_EQ(DataMgr::Instance().Ssah.SingleBestScore, 41);
}

// Location 0 opens even when the store says closed, any other stored state above 1 becomes 1, and
// a negative score becomes 0. Both car lists are empty because no car is owned.
TEST_F(MinigameRecordsTest, TheTownsGameRecordsStartEmptyWithTheFirstDriveOpen) {
    StartAfterIntro("set LocationOpenState0 int 0\nset LocationOpenState3 int 7\nset DriveCoinScore2 int -5");
    const auto& town = DataMgr::Instance().town;
    EXPECT_EQ(town.dataLocation.states[0], 1);
    EXPECT_EQ(town.dataLocation.states[3], 1);
    EXPECT_EQ(town.dataLocation.bestScores[2], 0);
    EXPECT_TRUE(town.dataCar.parkingCarIdArr.empty());
    EXPECT_TRUE(town.datagameCar.Arr.empty());
    // Scores, car states and locations are written on quit even when untouched. The best parking
    // score and the two cool-downs have no key until something sets them.
    Play(R"(
        quit
        expect key leagueOverwatchLegendBestScore 0
        expect key matchGameBestTime 0
        expect key carState4 0
        expect key IsParking4 false
        expect key LocationOpenState0 1
        expect key LocationOpenState1 0
        expect key DriveCoinScore9 0
        expect key bestscore none
        expect key ParkingRemainTime none
        expect key DrivingRemainTime none
    )");
}

TEST_F(MinigameRecordsTest, CoolDownsAndTheBestParkingScoreAreWrittenStraightAway) {
    StartAfterIntro();
    auto& town = DataMgr::Instance().town;
    // Both classes have a SaveRemainTime, but each writes its own key: datagameCar the parking
    // wait, dataLocation the driving wait.
    town.datagameCar.LastScoreSave(12);
    town.datagameCar.SaveRemainTime("2026/03/02 10:05:00");
    town.dataLocation.SaveRemainTime("2026/03/02 10:06:00");
    Play("expect key bestscore 12\nexpect key ParkingRemainTime 2026/03/02 10:05:00");
    Play("expect key DrivingRemainTime 2026/03/02 10:06:00\nquit\nstart");
    EXPECT_EQ(DataMgr::Instance().town.datagameCar.ParkingRemainTime, "2026/03/02 10:05:00");
    EXPECT_EQ(DataMgr::Instance().town.dataLocation.DrivingRemainTime, "2026/03/02 10:06:00");
}

// The lists hold the ids of owned cars, not their states, and start in ascending order after
// loading.
TEST_F(MinigameRecordsTest, EachParkingGameBringsOutEveryOwnedCarOnce) {
    StartAfterIntro("set carState0 int 1\nset carState2 int 1\nset carState4 int 1");
    auto& cars = DataMgr::Instance().town.dataCar;
    const std::vector owned{0, 2, 4};
    EXPECT_EQ(cars.parkingCarIdArr, owned);
    EXPECT_EQ(DataMgr::Instance().town.datagameCar.Arr, owned);
    std::set<std::vector<int>> orders;
    for (int game = 0; game < 20; ++game) {
        cars.parkingCarIdArr.clear();
        cars.ParkingShuffle();
        // The sorted copy must equal the owned ids, which rules out a missing or repeated car,
        // while the set collects the unsorted orders to show that the shuffle varies them.
        std::vector sorted = cars.parkingCarIdArr;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, owned);
        orders.insert(cars.parkingCarIdArr);
    }
    EXPECT_GT(orders.size(), 1u);

    // The list still holds three cars from the last round, so the shuffle has to drop old entries
    // itself when no car is owned.
    cars.carState = {};
    cars.ParkingShuffle();
    EXPECT_TRUE(cars.parkingCarIdArr.empty());
}

TEST_F(MinigameRecordsTest, TheAquariumKnowsOfAFishAsSoonAsItIsKept) {
    StartAfterIntro();
    EXPECT_FALSE(DataMgr::CheckHaveFish());
    Fish().AddFish({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(DataMgr::CheckHaveFish());
    // SetFishCount is followed by an explicit Save, whereas AddFish above needs none because it
    // writes the store itself.
    Fish().SetFishCount(9, 0);
    Fish().Save();
    EXPECT_FALSE(DataMgr::CheckHaveFish());
}
