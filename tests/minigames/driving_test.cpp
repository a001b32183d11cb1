/*
 * Plays the driving game from the parking lot to its results: crashes, steering, waves of traffic,
 * the offer to continue, clearing a road and leaving in mid run. The fixture keeps the game's
 * manager, and the tests reach the run, the car and the car pools through it. They often set
 * distance, score or the crash flag by hand and then let game time pass, which spares them a whole
 * drive. A bot steers where a road has to be driven for real.
 */
#include "core/data_mgr.h"
#include "minigames/drive_bot.h"
#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/driving/drive_traffic.h"
#include "minigames/driving/driving_layout.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "town/town_visit.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

/// The driving game as a player reaches it: the town, the parking lot, its driving button and a car of one's own.
class DrivingTest : public TownVisitTest {
protected:
    // Must come before anything that uses the manager, which is null until the lookup here. The
    // caller's lines go first, followed by the key that gives the player car 1.
    void Open(std::string_view setUp = "") {
        StartInTown(std::string(setUp) + "\nset carState1 int 1");
        Enter("ParkingLot");
        Play("tap btn_drive");
        // Throws if the game is not there, so that a failed opening ends the test here and not at
        // a later null pointer.
        mgr = Matches("ParkingLot/DriveGame").at(0)->Get<DriveGameMgr>();
    }

    // Takes car 1 and then the road with this index. Road 0 needs no preparation; the tests that
    // start road 9 set LocationOpenState9 before they open the game.
    void StartRun(int location) {
        Play("tap car1/btn_carSelect\ntap _btn_carSelectPopupYes");
        Play("tap location" + std::to_string(location) + "/btn_select\ntap _btn_driveStartYes");
    }

    DriveInGame& Run() const { return *mgr->_driveInGame; }

    /// Watches the road and steers until a result or the offer to go on shows.
    void Drive(Ticks limit) {
        DriveBot bot(player);
        // Counts game time frame by frame. Running into the limit is not reported here, so the
        // caller has to check which popup is up.
        for (Ticks passed{}; passed < limit && !Run()._MissionClearPopup->IsShown() && !Run()._FailPopup->IsShown() &&
                             !Run()._InGamePopup->IsShown();
             passed += FRAME) {
            bot.Frame();
        }
        // The loop ends as soon as a popup shows, often before the bot has seen the car disappear,
        // so its finger may still be down when the next script begins to tap.
        bot.Lift();
    }

    static bool TownTrack() { return SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town); }
    carCtrl& Car() const { return *Run()._carCtrl; }

    /// Drops cars of the middle lane that are off the road onto the player's car, which meets them in the next step.
    void HitBy(int count) const {
        for (Node* car : Run()._SpawnerObj[1]->m_InGameCar) {
            if (count == 0) return;
            // Cars already on the road stay as they are. If the pool has too few spare ones, fewer
            // than count are dropped.
            if (car->IsShownItself()) continue;
            // Placed before it is shown, so it is never on the road at its old position.
            car->SetWorldPosition(Car().GetNode().WorldPosition() + Vec2{0, 180});
            car->Show();
            --count;
        }
    }

    /// Crashes, each heart lost before the next, until none is left.
    void LoseAllHearts() {
        // The bound ends the loop even if the hits cost nothing; three hearts take three passes.
        for (int i = 0; i < 10 && Car()._HeartCount > 0 && Car().GetNode().IsShown(); ++i) {
            HitBy(1);
            // A heart is still there 0.3 s after its crash, and a new crash by then replaces the
            // old one. Hits closer together would cost fewer hearts than cars.
            player.Wait(800ms);
        }
    }

    DriveGameMgr* mgr = nullptr;
};

}  // namespace

TEST_F(DrivingTest, ACrashCostsOneHeartAndAnotherWhileItIsHandledCostsNothingMore) {
    Open();
    StartRun(0);
    // Two cars at once: the second lands within the first's 0.12 s and is ignored.
    HitBy(2);
    player.Wait(300ms);
    // The flag that makes the car ignore hits is down again, but the heart is not yet gone: it is
    // lost later than the 0.12 s end.
    EXPECT_FALSE(carCtrl::crashed);
    EXPECT_EQ(Car()._HeartCount, 3);
    // A third, 0.3 s later, takes the place of the first crash before its heart is lost.
    HitBy(1);
    player.Wait(1500ms);
    // Three cars have hit, and one heart is lost for all of them.
    EXPECT_EQ(Car()._HeartCount, 2);
    EXPECT_FALSE(Car()._HeartArr[2]->IsShown());
    EXPECT_FALSE(Car()._Explosion->IsShown());
}

TEST_F(DrivingTest, TheCarFollowsTheFingersMotionWithinItsBox) {
    Open();
    StartRun(0);
    const Vec2 start = Car().GetNode().position;
    // A touch that begins away from the car moves it only by its motion, 1.2 times over.
    Play("drag -200 -450 -150 -450 0.3");
    // The finger moves 50, and 50 times 1.2 is 60.
    EXPECT_NEAR(Car().GetNode().position.x, start.x + 60, 1);
    const auto expectAt = [&](Vec2 corner) {
        EXPECT_NEAR(Car().GetNode().position.x, corner.x, 0.01);
        EXPECT_NEAR(Car().GetNode().position.y, corner.y, 0.01);
    };
    // Each drag asks for more than the box allows: 700 to the right would be 840 for the car. It
    // must stop on the edge itself, hence the narrow tolerance.
    Play("drag 0 -450 700 -450 0.5\ndrag 0 -450 0 900 0.5");
    expectAt({carCtrl::MAX_X, carCtrl::MAX_Y});
    Play("drag 0 300 -900 -900 0.5");
    expectAt({carCtrl::MIN_X, carCtrl::MIN_Y});
}

TEST_F(DrivingTest, AWaveThatFallsDueDuringACrashWaitsItOut) {
    Open("set LocationOpenState9 int 1");
    StartRun(9);
    // Every lane's first wave falls due while the flag is up.
    std::array<bool, DriveInGame::LANES + 1> sent{};
    // Looks after each frame and keeps what it has seen, so a car that has come and gone still
    // counts. The first three places stand for the lanes and the last for the coins.
    const auto watch = [&](Ticks span) {
        for (Ticks passed{}; passed < span; passed += FRAME) {
            player.Wait(FRAME);
            for (int lane = 0; lane < DriveInGame::LANES; ++lane) {
                for (Node* car : Run()._SpawnerObj[lane]->m_InGameCar) sent[lane] |= car->IsShown();
            }
            for (Node* coin : Run()._CoinSpawner->m_InCoin) sent[DriveInGame::LANES] |= coin->IsShown();
        }
    };
    watch(900ms);
    // Raised by hand and held far longer than a crash lasts, so that waves falling due meanwhile
    // have to wait.
    carCtrl::crashed = true;
    watch(6s);
    EXPECT_EQ(sent, (std::array<bool, 4>{}));
    carCtrl::crashed = false;
    // The held-up waves must not be lost: every lane and the coins have to send something once the
    // flag is down.
    watch(20s);
    EXPECT_EQ(sent, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(DrivingTest, TheLastHeartOffersOneContinueAndTheNextLossFails) {
    // One mana pays for exactly one continue, and the saved best of 2 lies below the score set
    // next, so that score must replace it.
    Open("set mana int 1\nset DriveCoinScore0 int 2");
    StartRun(0);
    Car()._CoinScore = 4;
    LoseAllHearts();
    Play("expect shown _InGamePopup\nexpect text _ContinuousCountText 5\nwait 1\nexpect text _ContinuousCountText 4");
    Play("expect text btn_ContinueWithMana 1 mana");
    EXPECT_TRUE(InputMgr::Instance().isMiniGame);
    // Taken while the offer is up, to tell a run that goes on from one that begins again at 0.
    const double distance = Run()._CurrentDisTance_D;
    Play("tap btn_ContinueWithMana\nexpect hidden _InGamePopup\nexpect key mana 0");
    EXPECT_EQ(Logged("DriveGame Restart DriveRestartWith_Mana=Mana"), 1);
    EXPECT_EQ(Car()._HeartCount, 3);
    EXPECT_EQ(Car()._CoinScore, 4);
    EXPECT_GE(Run()._CurrentDisTance_D, distance);

    // Hearts are back at three, so they have to be lost once more; this time the run fails without
    // a second offer.
    LoseAllHearts();
    // The kill comes before the keys are read, so the new best must have been saved when the run
    // failed. A failed run leaves the next road closed.
    Play("expect hidden _InGamePopup\nexpect shown _FailPopup\nexpect text _FailPopupText Score: 4\nkill");
    Play("expect key DriveCoinScore0 4\nexpect key LocationOpenState1 0");
}

TEST_F(DrivingTest, AWatchedAdContinuesTheRunAndStopsTheCountdownMeanwhile) {
    Open("set mana int 0");
    StartRun(0);
    LoseAllHearts();
    // The ad and the offer are up together for 6.5 seconds in all, longer than the countdown of 5.
    // Had it gone on counting, the run would have failed by now.
    Play("tap btn_ContinueWithAds\nwait 1\nexpect shown houseAd\nexpect shown _InGamePopup\nwait 5.5");
    Play("expect hidden houseAd\nexpect hidden _InGamePopup\nexpect hidden _FailPopup\nexpect shown _carCtrl");
    EXPECT_EQ(Logged("DriveGame Restart DriveRestartWith_Ads=Ads"), 1);
    EXPECT_EQ(Run()._carCtrl->_HeartCount, carCtrl::HEARTS);
    EXPECT_EQ(Run()._InGameState, DriveInGame::InGameState::ContinuousGame);
}

TEST_F(DrivingTest, WithoutManaTheOfferSaysSoAndRunsOutAndALowerCountKeepsTheBest) {
    Open("set mana int 0\nset DriveCoinScore0 int 9");
    StartRun(0);
    LoseAllHearts();
    Play("tap btn_ContinueWithMana\nexpect shown m_LackMana\ntap btn_CloseLackMana\nexpect hidden m_LackMana");
    // Asking without mana does not stop the offer for good: after the notice is closed, five
    // seconds are enough for it to run out.
    Play("wait 5\nexpect shown _FailPopup");
    // This run's count is below the saved 9, so the best must not be overwritten.
    EXPECT_EQ(DataMgr::Instance().town.dataLocation.bestScores[0], 9);
    Play("tap btn_FailCheck\nexpect shown _driveSelectPopup\nexpect text ScoreSumV 9");
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);
}

TEST_F(DrivingTest, ReachingTheTargetClearsTheRoadAndOpensTheNext) {
    Open();
    Play("tap car1/btn_carSelect\ntap _btn_carSelectPopupYes\nexpect shown location1/image_lock");
    Play("tap location0/btn_select\ntap _btn_driveStartYes\nwait 2");
    // The road's target is 10 km. The last 0.05 km fall within the next 100 ms, and the display
    // must then read 10.0 and not more.
    Run()._CurrentDisTance_D = 9.95;
    player.Wait(100ms);
    Play("expect shown _MissionClearPopup\nexpect text _CurrentDisTance 10.0km\nexpect key LocationOpenState1 1");
    EXPECT_FLOAT_EQ(Run()._TopUICar->position.x, DriveInGame::TOP_CAR_TO);
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    // The car has left the road and the mini game flag is down while the result is still up,
    // before the player confirms it.
    EXPECT_FALSE(Car().GetNode().IsShown());
    Play("tap btn_MissionClearCheck\nexpect shown _driveSelectPopup\nexpect hidden location1/image_lock");
}

TEST_F(DrivingTest, APlayerWhoWatchesTheRoadClearsTheFirstAndTheLastRoads) {
    // The last road is opened by hand, as clearing road 0 opens only the next one. The mana is for
    // the one continue that the last road may need.
    Open("set LocationOpenState9 int 1\nset mana int 1");
    StartRun(0);
    EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::Driving));
    Drive(60s);
    Play("expect shown _MissionClearPopup\nexpect text _MissionClearTitle You made it!");
    // The car stays chosen after a clear, so the second run starts from the road list.
    Play("tap btn_MissionClearCheck\ntap location9/btn_select\ntap _btn_driveStartYes");
    Drive(120s);
    // The last road is a real test: a player may need the one continue it offers.
    if (Run()._InGamePopup->IsShown()) {
        Play("tap btn_ContinueWithMana");
        Drive(120s);
    }
    Play("expect shown _MissionClearPopup\nexpect text _CurrentDisTance 100.0km");
    EXPECT_GT(Run()._carCtrl->_CoinScore, 0);
    Play("tap btn_MissionClearCheck\nexpect shown _driveSelectPopup\nkill\nexpect key LocationOpenState1 1");
}

// Cars, coins and the road move in every frame, although the physics steps are longer than frames.
TEST_F(DrivingTest, TrafficCoinsAndTheRoadGlideFromFrameToFrame) {
    Open();
    StartRun(0);
    // The first car or coin of the pools that is on the road, waiting for one to come.
    auto comes = [this](const auto& pools) {
        // Looks up to 40 times, a quarter of a second apart, so it gives up after about ten
        // seconds of an empty road.
        for (int wait = 0; wait < 40; ++wait, Play("wait 0.25")) {
            for (const auto* pool : pools()) {
                for (Node* thing : *pool) {
                    if (thing->IsShown() && thing->WorldPosition().y < 500) return thing;
                }
            }
        }
        // Thrown instead of returning null, because the callers read the node's position straight
        // away.
        throw PlayError("nothing came down the road");
    };
    Node* car = comes([this] {
        std::vector<const std::array<Node*, Spawner::POOL>*> lanes;
        for (const Spawner* lane : Run()._SpawnerObj) lanes.push_back(&lane->m_InGameCar);
        return lanes;
    });
    ExpectGlides("a car", [car] { return car->WorldPosition().y; });
    Node* coin = comes([this] { return std::vector{&Run()._CoinSpawner->m_InCoin}; });
    ExpectGlides("a coin", [coin] { return coin->WorldPosition().y; });
    ExpectGlides(
        "the road", [this] { return Run()._RoadMover->bg->scroll.y; }, 12, 1);
}

TEST_F(DrivingTest, APlayerWhoDoesNothingLoses) {
    Open();
    StartRun(0);
    // Nobody answers the offer to continue, so the 90 seconds have to cover the crashes and its
    // countdown as well.
    Play("wait 90\nexpect shown _FailPopup\nexpect hidden _MissionClearPopup");
    EXPECT_LT(Run()._CurrentDisTance_D, Run()._TargetDisTance_D);
}

TEST_F(DrivingTest, LeavingInMidRunByTheBarOrTheBackKeyRestoresTheTownAndTheNextVisitPlays) {
    Open("set mana int 5");
    StartRun(0);
    // The bar's button ends the run but stays in the parking lot, where the driving button is now
    // locked.
    Play("wait 3\ntap m_TopBackBarFor_Drive/btn_close\nexpect hidden _DriveInGame\nexpect shown menuTitleBar");
    Play("expect shown ParkingLot/btn_drive/m_lock_2");
    EXPECT_TRUE(TownTrack());
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);

    // The first tap on the locked button brings up the way to pay with mana; after paying, the
    // second one opens the game.
    Play("tap btn_drive\ntap btn_skipWithMana\ntap btn_drive");
    StartRun(0);
    // Unlike the bar's button, the back key leaves the parking lot as well and ends on the town's
    // map.
    Play("wait 3\nkey back\nwait 0.5\nexpect shown map_ParkingLot\nexpect hidden ParkingLot");
    EXPECT_TRUE(TownTrack());
    EXPECT_FALSE(InputMgr::Instance().isMiniGame);

    // This time the lock is waited out instead of paid off, so the driving button must open the
    // game directly.
    Play("wait 185");
    Enter("ParkingLot");
    Play("tap btn_drive");
    StartRun(0);
    Play("wait 3\nexpect shown _carCtrl");
    // Two runs were broken off before this one; the distance proves that the new run really moves.
    EXPECT_GT(Run()._CurrentDisTance_D, 0.5);
    EXPECT_TRUE(InputMgr::Instance().isMiniGame);
}

namespace {

// The parameter is the language code that the game is started in.
class DrivingTextsTest : public DrivingTest, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(DrivingTextsTest, EveryScreenOfARunFitsItsTexts) {
    const std::string language = GetParam();
    // With no mana, the tap on the offer brings up the notice about it, and the offer can then
    // only run out. That leads through the failure popup within one run.
    Open("set language string " + language + "\nset LocationOpenState9 int 1\nset mana int 0");
    Play("tap car1/btn_carSelect\ntap _btn_carSelectPopupYes\nwait 0.3");
    Play("tap location9/btn_select\ntap _btn_driveStartYes\nwait 0.5");
    LoseAllHearts();
    Play("tap btn_ContinueWithMana\nexpect shown m_LackMana\nwait 0.3");
    Play("wait 5\nexpect shown _FailPopup\ntap btn_FailCheck\ntap location0/btn_select\ntap _btn_driveStartYes");
    // Sets road 0 just short of its 10 km, so the clear popup follows within the half second and
    // no road has to be driven.
    Run()._CurrentDisTance_D = 9.95;
    Play("wait 0.5\nexpect shown _MissionClearPopup");
}

// Each code makes a test of its own, so one language that fails does not hide the others.
INSTANTIATE_TEST_SUITE_P(, DrivingTextsTest, testing::Values("en", "ko", "ja", "zh-Hans", "zh-Hant"));
