/*
 * Plays scripted taps and waits against the running game and checks what rewarded ads pay, log and
 * block. A test asks AdmobAds for a placement, the HouseAd raises its events as game time passes,
 * and the result is read from saved keys, labels, logs and DataMgr. The game has to be started
 * before an ad is asked for. Where a passage needs the ad still on screen, it uses Ask and moves
 * the time itself; Watch runs the ad to its end.
 */
#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "platform/scene/scene.h"
#include "services/ads/admob_ads.h"
#include "services/ads/house_ad.h"
#include "support/game_test.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup_mgr.h"

class AdsTest : public GameTest {
protected:
    static HouseAd& Network() { return *Scene::Instance().Kept().GetAll<HouseAd>().at(0); }

    void Ask(eAD_TYPE type) {
        Play("wait 0.1");
        AdmobAds::Instance().ShowAd(type);
    }

    // An ad lasts about five seconds, so 5.1 see it through. The scene-load test below stops at
    // 4.95 to be still inside one.
    void Watch(eAD_TYPE type) {
        Ask(type);
        Play("wait 5.1");
    }

    Owner owner;
};

TEST_F(AdsTest, AWatchedAdPaysOnceIsLoggedAndStartsNoWait) {
    StartAfterIntro();
    Play(R"(
        tap tab_item
        tap btn_adMana
        wait 12
        expect text defaultPopup You got 1 mana!
        expect hidden btn_adMana/cover
    )");
    EXPECT_EQ(Logged("Ad_reward_shop_mana1"), 1);
    // A new game holds 5 mana, so 6 means exactly one payment. Reading the key after the kill
    // shows that the payment was stored.
    Play("kill\nexpect key mana 6");
}

TEST_F(AdsTest, WithoutAdsTheRewardComesAtOnceAndItsWaitIsSavedWithIt) {
    StartAfterIntro("set noads bool true");
    // The wait is 600 seconds. After 595 away about 5 are left, so the cover begins with 00:0, and
    // 6 more seconds free the button for the second mana.
    Play(R"(
        tap tab_item
        tap btn_adMana
        expect hidden houseAd
        expect text btn_adMana/cover 10:00
        kill
        expect key mana 6
        away 595
        start
        repeat 3 key back   # the earnings, their receipt and the new-game banner
        tap tab_item
        expect text btn_adMana/cover 00:0
        wait 6
        tap btn_adMana
        expect key mana 7
    )");
    EXPECT_EQ(Logged("Ad_reward_shop_mana1"), 0);
}

TEST_F(AdsTest, OnlyFivePlacementsWaitEachInItsOwnSlot) {
    using enum eAD_TYPE;
    // The position in this list is the slot: town_lottery stands at 2, so its 600 may appear only
    // in noadsCooltimes[2]. The list needs one entry per slot, as the loop below indexes it
    // unchecked.
    const std::vector waiting{shop_mana1, town_theater, town_lottery, canPower1, canPower2};
    StartAfterIntro("set noads bool true");
    auto& waits = DataMgr::Instance().main.dataItem.noadsCooltimes;
    for (int value = 0; value < AD_TYPE_COUNT; ++value) {
        // Clearing the slots keeps the 600 of one placement out of the check of the next.
        waits = {};
        AdmobAds::Instance().ShowAd(eAD_TYPE(value));
        for (int slot = 0; slot < NO_ADS_COOLTIME_COUNT; ++slot) {
            EXPECT_EQ(waits[slot], waiting[slot] == eAD_TYPE(value) ? 600 : 0) << value;
        }
    }
}

TEST_F(AdsTest, RandomManaHasItsOddsAndMakesEveryoneWait) {
    // The draws stand on both sides of each border: 89 still gives 3 and 90 gives 4, 96 still
    // gives 4 and 97 gives 5.
    for (const auto& [draw, mana] : {std::pair{0, 3}, {89, 3}, {90, 4}, {96, 4}, {97, 5}}) {
        EXPECT_EQ(RandomAdMana(draw), mana) << draw;
    }
    StartAfterIntro();
    Play(R"(
        tap tab_item
        expect shown btn_adManaRandom/mark
        tap btn_adManaRandom
        wait 5.1
        expect text btn_adManaRandom/cover 10:00
        expect hidden btn_adManaRandom/mark
        expect key adRandomManaCooltime 600
    )");
    // The draw is left to chance here, so only the least is certain: 5 to start with and 3 from
    // the ad.
    EXPECT_GE(DataMgr::Instance().mana, 8);
    Play("wait 600\nexpect hidden btn_adManaRandom/cover\nexpect shown btn_adManaRandom/mark");
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    Play("net down");
    StartAfterIntro();
    std::vector<int> gaps;
    Ticks last = Scene::Instance().Now();
    Network().loadFailed.Add(owner, [&] {
        const Ticks now = Scene::Instance().Now();
        // The exchange stores this failure's time as the start of the next gap. Gaps are cut to
        // whole seconds, so the 0.1 that Ask waits counts as 0.
        gaps.push_back(static_cast<int>(ToSeconds(now - std::exchange(last, now))));
    });
    Ask(eAD_TYPE::shop_mana1);
    Play("wait 0.1\nexpect hidden houseAd\nwait 192");
    // The gaps double up to 64 and stay there. 2+4+8+16+32+64+64 is 190, which fits into the 192
    // seconds; another 64 would not.
    EXPECT_EQ(gaps, (std::vector{0, 2, 4, 8, 16, 32, 64, 64}));

    // A retry is at most 64 seconds away, so this wait lets one succeed. The ad it loads can then
    // be watched offline, and the load after it fails again, with a first gap of 2.
    Play("net up\nwait 64\nnet down");
    Watch(eAD_TYPE::shop_mana1);
    Play("expect key mana 6\nwait 2.5");
    EXPECT_EQ(gaps.back(), 2);
}

TEST_F(AdsTest, AnAdThatFailsToShowPaysNothingAndTheNextOneWorks) {
    StartAfterIntro();
    Network().failNextDisplay = true;
    Watch(eAD_TYPE::shop_mana1);
    EXPECT_EQ(DataMgr::Instance().mana, 5);
    EXPECT_FALSE(AdmobAds::Instance().IsShowing());
    // Nothing resets failNextDisplay in between: it spoils one display only.
    Watch(eAD_TYPE::shop_mana1);
    EXPECT_EQ(DataMgr::Instance().mana, 6);
}

TEST_F(AdsTest, TheSpotTakesAllInputAndRaisesItsEventsInOrder) {
    StartAfterIntro();
    std::string events;
    HouseAd& ad = Network();
    ad.displayed.Add(owner, [&] { events += "displayed "; });
    ad.clicked.Add(owner, [&] { events += "clicked "; });
    ad.revenuePaid.Add(owner, [&] { events += "paid "; });
    ad.rewardReceived.Add(owner, [&] { events += "reward "; });
    ad.hidden.Add(owner, [&] { events += "hidden "; });
    InputMgr::OnMiniGameTouch.Add(owner, [&](Vec2) { events += "leaked "; });
    InputMgr::Instance().isMiniGame = true;
    // The cloud tests hold the back key with this flag, yet the ad has to close on that key.
    InputMgr::Instance().bSaving = true;

    Ask(eAD_TYPE::town_farm);
    Play("tap 0 100\nkey back\nexpect hidden houseAd");
    // An ad closed early brings neither revenue nor reward. The exchange empties the string for
    // the full viewing that follows.
    EXPECT_EQ(std::exchange(events, ""), "displayed clicked hidden ");
    Watch(eAD_TYPE::town_farm);
    EXPECT_EQ(events, "displayed paid reward hidden ");
}

TEST_F(AdsTest, ARetryRewardLapsesOnceItsScreenHasClosed) {
    StartAfterIntro();
    auto& popups = PopupMgr::Instance();
    Node& screen = popups.GetNode().AddChild("result", false);
    int restarts = 0;
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_ssah, screen.Add<Component>(), [&] {
        ++restarts;
        popups.RemovePopup();
    });
    // The item tab counts as one popup, so a count of 2 below means that the result screen is open
    // on top of it.
    Play("tap tab_item");

    for (const bool reopened : {false, true}) {
        popups.AddPopup(screen);
        Ask(eAD_TYPE::town_ssah);
        popups.Close(screen);
        // Opening the same screen again during the ad must not revive the reward asked for before
        // it closed.
        if (reopened) popups.AddPopup(screen);
        Play("wait 5.1");
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(popups.popupsCount(), reopened ? 2 : 1);
    }
    // The last round left the screen open, so this reward counts: the handler runs once and its
    // RemovePopup takes the count from 2 to 1.
    Watch(eAD_TYPE::town_ssah);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(popups.popupsCount(), 1);
}

TEST_F(AdsTest, AnAdOutlivesASceneLoadButTheOldScenesHandlerDoesNot) {
    StartAfterIntro();
    int rewards = 0;
    AdmobAds::Instance().OnReward(eAD_TYPE::town_farm, DataMgr::Instance(), [&] { ++rewards; });
    // The second ad ends during the loading scene.
    for (const Ticks played : {Ticks{1s}, Ticks{4950ms}}) {
        Ask(eAD_TYPE::town_farm);
        player.Wait(played);
        Scene::Instance().Load(LOADING_SCENE);
        Play("wait 5\nexpect hidden houseAd");
    }
    EXPECT_EQ(rewards, 0);
    // Paying here shows that the two interrupted ads have not left the ad service stuck.
    Watch(eAD_TYPE::shop_mana1);
    Play("expect key mana 6");
}
