#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "app/scenes.h"
#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "support/game_test.h"

using SavingTest = GameTest;

TEST_F(SavingTest, TheGameSceneFollowsFourWaitsAndSetsUpTheDevice) {
    player.device.screenWidth = 1081;
    player.Launch(GameScenes(false));
    player.Wait(11 * FRAME);
    Play("expect text txt_title Pellwick");
    player.Wait(FRAME);
    EXPECT_EQ(Scene::Instance().Index(), GAME_SCENE);
    player.Wait(FRAME);
    EXPECT_EQ(player.device.screenHeight, 1921);
    EXPECT_EQ(player.device.frameRate, 60);
    EXPECT_TRUE(player.device.screenAwake);
}

TEST_F(SavingTest, ClosingAndGoingToTheBackgroundSaveButAPowerCutDoesNot) {
    StartAfterIntro();
    Play("tap 0 300\nkill\nexpect key cash 0\nstart\ntap 0 300\nquit\nexpect key cash 11\nstart\ntap 0 300");
    Engine::Instance().onSuspend();
    Play("kill\nexpect key cash 22");
}

TEST_F(SavingTest, AFirstStartWritesANewPlayersRecords) {
    Play("start\nkill");
    Play(R"(
        expect key cash 0
        expect key mana 5
        expect key goldmana 2
        expect key beggarLevel 1
        expect key beggarPosY -100
        expect key skillLevel1 0
        expect key skillStartCoolTime1 2026/03/02 09:30:00
        expect key albaLevel0 0
        expect key albaLevel17 -1
        expect key albaIsHide5 false
        expect key albaSpriteOrder17 17
        expect key childrenUsedDance 0
        expect key children2 false
        expect key CheckItBuyGroupDance false
        expect key wealthState3_9 0
        expect key wealthCompanyState9 0
        expect key investLevel9 0
        expect key countryState99 0
        expect key totalTax 0
        expect key noads false
        expect key noadsCooltimes4 0
        expect key dollArr4 0
        expect key cashPerSecondsLevel 0
        expect key isUnlockCartoon23_9 false
        expect key kidsPosX 0
        expect key kidsPosY 267.5
        expect key goldBuffAdCnt 0
        expect key goldBuffPrevTime 1991/12/31 00:05:00
        expect key townTotalDay 1
        expect key townCurrentDay 0
        expect key townCurrentTime 8
        expect key isMenuDones22 false
        expect key buyFood false
        expect key donateLevel10 0
        expect key freeLevel 0
        expect key extraPoint 10
        expect key rewardBuffPoint 0
        expect key beggarItemCount38 0
        expect key bankButton4 false
        expect key totalDeposit 0
        expect key isSleep false
        expect key startSleepTime 2026/03/02 10:00:00
        expect key selectCloth -1
        expect key openPlants3 0
        expect key PrevTime3 0
        expect key bgSoundOn true
        expect key effectVolume 0.5
        expect key endTime 2026/03/02 10:00:00
        expect key questLevel8 0
        expect key attendanceDay 0
    )");
}

TEST_F(SavingTest, StoredValuesAreBroughtIntoRange) {
    StartAfterIntro(R"(
        set cash double -1.5
        set mana int -3
        set goldmana string many
        set beggarLevel int 2147483647
        set beggarPosX float 1e30
        set albaLevel0 int -9
        set albaLevel1 int 2000000000
        set albaSpriteOrder1 int 99
        set skillLevel0 int 21
        set dollArr2 int -5
        set backsuUsedDance int 7
        set bgVolume float 12
        set endTime string yesterday
        set goldBuffPrevTime string 2026.03.02 01:00:00
    )");
    Play(R"(
        expect key cash 0
        expect key mana 0
        expect key goldmana 2
        expect key beggarLevel 10000
        expect key beggarPosX 300
        expect key albaLevel0 0
        expect key albaLevel1 300
        expect key albaSpriteOrder1 17
        expect key skillLevel0 20
        expect key dollArr2 0
        expect key backsuUsedDance 2
        expect key bgVolume 1
        expect key goldBuffPrevTime 2026/03/02 01:00:00
        expect hidden remainTimePopup
        tap tab_alba
        wait 1
    )");
    EXPECT_TRUE(std::isfinite(DataMgr::Instance().cash));
}

TEST_F(SavingTest, CompanyCardsOfAnOlderSaveCarryOver) {
    StartAfterIntro(
        "set isUnlockCartoon1_63 bool true\nset isUnlockCartoon1_64 bool true\nset isUnlockCartoon22_4 bool false");
    Play("expect key isUnlockCartoon22_3 true\nexpect key isUnlockCartoon22_4 false");
}

TEST_F(SavingTest, ThePlayerIsToldOfADamagedSaveOnce) {
    StartAfterIntro();
    Play("tap 0 300\nquit");
    std::ofstream(player.DataFolder() + "/save.db") << "damaged";
    Play("start\nexpect text saveNotice last good copy\nexpect key cash 11\nquit\nstart\nexpect hidden saveNotice");
}

TEST_F(SavingTest, OnAFullDiskThePlayerIsToldAndSavingIsTriedAgain) {
    StartAfterIntro();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    DataMgr::Instance().AddMana(10);
    player.Wait(6s);
    setrlimit(RLIMIT_FSIZE, &usual);
    Play("expect text saveNotice cannot be saved\nwait 5\nexpect hidden saveNotice\nkill\nexpect key mana 15");
}

TEST_F(SavingTest, TheCheatPanelIsThereOnlyForDevelopers) {
    StartAfterIntro();
    EXPECT_TRUE(Matches("btn_debug").empty());
    player.dev = true;
    Play(R"(
        quit
        start
        tap btn_debug
        tap btn_cheat0
        tap btn_cheat0
        expect key cash 0
        tap btn_cheat6
        tap btn_cheat3
        expect key cash 2e12
        expect key mana 1005
        expect key isUnlockCartoon21_99 true
        tap btn_cheat5
        wait 0.5
        expect shown popupCartoon
        kill
        expect key cash 0
        expect key mana 5
    )");
}
