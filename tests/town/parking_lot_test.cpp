#include "town/parking_lot/parking_lot.h"

#include "core/data_mgr.h"
#include "platform/clock/clock.h"
#include "town/parking_lot/cooltime.h"
#include "town/town_visit.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

class ParkingLotTest : public TownVisitTest {
protected:
    static DataTown& Town() { return DataMgr::Instance().town; }
    static SceneTown_ParkingLot& Lot() { return *ShownNode("ParkingLot").Get<SceneTown_ParkingLot>(); }

    /// Stamps the wait as begun this many seconds ago, on a whole second, and settles the cover at once.
    void Settle(Cooltime& cover, std::string& stamp, int secondsAgo) {
        while (Clock::LocalNow().time_since_epoch() % std::chrono::seconds(1) != std::chrono::milliseconds(0)) {
            player.Wait(FRAME);
        }
        stamp = GeneralDateText(Clock::LocalNow() - std::chrono::seconds(secondsAgo));
        cover.GameOn();
    }

    /// At the lot with the first car bought, after these lines.
    void Open(std::string_view setUp = "") {
        StartInTown("set carState0 int 1\n" + std::string(setUp));
        Enter("ParkingLot");
    }

    /// The town's map with its own bar, track and buttons, as before the visit.
    void ExpectMap() {
        Play("expect shown map_ParkingLot\nexpect hidden ParkingLot\nexpect hidden menuTitleBar");
        Play("expect shown btn_goSceneMain\nexpect shown btn_nextDay");
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town));
        EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    }
};

}  // namespace

TEST_F(ParkingLotTest, AStampSettlesIntoAWaitByItsAge) {
    Open();
    Cooltime& cover = *Lot().m_cooltime;
    struct Case {
        int secondsAgo;
        const char* shown;
    };
    // Ready at 180 s exactly; a stamp later than now waits as if made now.
    for (const Case& c :
         {Case{180, nullptr}, Case{181, nullptr}, Case{179, "00:01"}, Case{60, "02:00"}, Case{-3600, "03:00"}}) {
        SCOPED_TRACE(c.secondsAgo);
        Settle(cover, Town().datagameCar.ParkingRemainTime, c.secondsAgo);
        EXPECT_EQ(cover.cooltimeSet, c.shown == nullptr);
        if (c.shown) Play("expect text btn_parking/txt_timer " + std::string(c.shown));
    }
    for (const char* stamp : {"", "next tuesday", "13/45/2026 10:00:00"}) {
        Town().datagameCar.ParkingRemainTime = stamp;
        cover.GameOn();
        EXPECT_TRUE(cover.cooltimeSet) << stamp;
    }
}

// A stamp from a snapshot, or from a clock that ran ahead, used to lock the game for as long as it lay ahead, and one
// in the year 9999 showed 00:00 with the game still locked.
TEST_F(ParkingLotTest, StoredStampsLaterThanNowWaitThreeMinutes) {
    for (const char* stamp : {"3/2/2026 15:00:00", "12/31/9999 23:59:59"}) {
        SCOPED_TRACE(stamp);
        Open("set ParkingRemainTime string " + std::string(stamp) + "\nset DrivingRemainTime string " + stamp);
        Play("expect text btn_parking/txt_timer 03:00\nexpect text btn_drive/txt_timer 03:00\nwait 181");
        Play("expect hidden btn_parking/m_lock\nexpect hidden btn_drive/m_lock_2\ntap btn_parking");
        Play("expect shown m_ParkingGame/controls\nkill");
    }
}

TEST_F(ParkingLotTest, AWaitCountsDownToReadyAndShowsTheBestScore) {
    Open("set bestscore int 77");
    Settle(*Lot().m_cooltime, Town().datagameCar.ParkingRemainTime, 179);
    Play("expect text btn_parking/txt_timer 00:01\nexpect shown btn_parking/m_clock\nwait 1.1");
    Play("expect hidden btn_parking/txt_timer\nexpect hidden btn_parking/m_clock");
    Play("expect text txt_BestScore 77\ntap btn_parking\nexpect shown m_ParkingGame/controls");
}

TEST_F(ParkingLotTest, OneManaEndsTheWaitAndStoresNone) {
    Open("set mana int 1");
    Settle(*Lot().m_cooltime, Town().datagameCar.ParkingRemainTime, 60);
    Play("tap btn_parking\nexpect shown m_RemainTimeParking\nexpect hidden m_RemainTimeDriving");
    Play("expect text m_RemainTimeParking/txt_timer_popup 02:00\ntap btn_skipWithMana");
    Play("expect hidden m_cooltimeOilPopup\nexpect shown txt_BestScore\nexpect hidden btn_parking/m_lock");
    Play("expect key ParkingRemainTime \"\"\nexpect key mana 0\ntap btn_drive\nexpect shown m_TopBackBarFor_Drive");
    Play("tap m_TopBackBarFor_Drive/btn_close\ntap btn_drive\nexpect shown m_RemainTimeDriving\ntap btn_skipWithMana");
    Play("expect text defaultPopup mana\ntap btn_defaultPopupYes\nexpect shown m_cooltimeOilPopup");
}

// The popup used to stay up after its wait ran out and still take the mana, and an ad's reward that came late popped
// whatever was on top: the lot itself.
TEST_F(ParkingLotTest, TheRemainingTimePopupClosesWithItsWaitAndALateRewardClosesNothingElse) {
    Open("set mana int 3");
    Settle(*Lot().m_cooltime, Town().datagameCar.ParkingRemainTime, 177);
    Play("tap btn_parking\nexpect shown m_cooltimeOilPopup\nwait 4\nexpect hidden m_cooltimeOilPopup");
    Play("expect shown txt_BestScore\nexpect key mana 3");

    Settle(*Lot()._CoolTimeForDrive, Town().dataLocation.DrivingRemainTime, 177);
    Play("tap btn_drive\nexpect shown m_RemainTimeDriving\ntap btn_skipWithAds\nwait 1\nexpect shown houseAd");
    EXPECT_EQ(Logged("m_ParkingGame Enter ParkingEnterWith_Ads=Ads"), 1);
    Play(
        "wait 3.5\nexpect hidden m_cooltimeOilPopup\nwait 2\nexpect hidden houseAd\nexpect shown ParkingLot/btn_drive");
    Play("expect shown menuTitleBar\ntap btn_drive\nexpect shown m_TopBackBarFor_Drive");
}

TEST_F(ParkingLotTest, NoCarMeansNoGameAndSaysWhichOne) {
    StartInTown();
    Enter("ParkingLot");
    Play("tap btn_parking\nexpect shown ParkingFail/txt_ParkingFail\nexpect hidden ParkingFail/txt_DriveFail");
    Play("tap ParkingFail/btn_close\ntap btn_drive\nexpect shown ParkingFail/txt_DriveFail");
    Play("expect hidden ParkingFail/txt_ParkingFail\ntap ParkingFail/btn_close\nexpect shown btn_parking");
}

TEST_F(ParkingLotTest, TheCarListShowsOwnedCarsAndTheCarChoiceAddsTheirButtons) {
    Open("set carState3 int 1");
    Play("tap btn_MyCar\nexpect shown m_MyCar/car0\nexpect shown m_MyCar/car3\nexpect hidden m_MyCar/car1");
    Play("expect hidden car0/btn_carSelect\nexpect text car3 Sports Coupe\ntap m_TopBackBarFor_MyCar/btn_close");
    Play("expect shown btn_parking\nexpect shown menuTitleBar\ntap btn_drive\nexpect shown car0/btn_carSelect");
    Play("expect shown DriveGame\nexpect hidden menuTitleBar\nexpect hidden car1");
}

// Leaving the car choice by the back key used to start no wait, and left its flags to start one on a later visit.
TEST_F(ParkingLotTest, LeavingTheCarChoiceAnyWayStartsTheDrivingWait) {
    Open();
    for (const char* leave : {"tap m_TopBackBarFor_Drive/btn_close", "key back"}) {
        SCOPED_TRACE(leave);
        Town().dataLocation.SaveRemainTime("");
        Lot()._CoolTimeForDrive->GameOn();
        Play("tap btn_drive\nexpect shown DriveGame\nwait 10");
        Play(leave);
        EXPECT_FALSE(Town().dataLocation.DrivingRemainTime.empty());
        if (std::string_view(leave) == "key back") {
            ExpectMap();
            Enter("ParkingLot");
        }
        Play("expect shown btn_drive/m_lock_2\nexpect shown btn_drive/txt_timer\nexpect hidden DriveGame");
        Play("tap btn_drive\nexpect shown m_RemainTimeDriving\nkey back\nexpect hidden m_cooltimeOilPopup");
    }
}

TEST_F(ParkingLotTest, LeavingTheParkingGameByButtonOrKeyRestoresTheTownAndTheNextVisitPlays) {
    Open("set mana int 2");
    for (const char* leave : {"tap m_TopBackBar/btn_close", "key back"}) {
        SCOPED_TRACE(leave);
        Play("tap btn_parking\nwait 1\nexpect shown m_TopBackBar\nexpect hidden menuTitleBar");
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::Parking));
        Play(leave);
        Play("expect hidden m_ParkingGame\nexpect hidden m_TopBackBar");
        if (std::string_view(leave) == "key back") {
            ExpectMap();
            Enter("ParkingLot");
        }
        Play("expect shown menuTitleBar\nexpect shown btn_parking/m_lock\nexpect shown btn_parking/txt_timer");
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town));
        Play("tap btn_parking\ntap btn_skipWithMana\nexpect hidden btn_parking/m_lock");
    }
    Play("tap btn_parking\nwait 2\nexpect text m_timer 58 s\nexpect text txt_heart 3\nexpect shown m_alphaBox/marker");
}
