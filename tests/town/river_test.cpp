#include "core/data_mgr.h"
#include "minigames/river/fish_kinds.h"
#include "minigames/river/fishing_game.h"
#include "town/town_visit.h"
#include "ui/input_mgr.h"

TEST(FishKindsTest, EachFillPicksKindsByItsOwnOdds) {
    struct Case {
        int draw, firstFill, refill;
    };
    for (const Case c : {Case{0, 0, 0}, Case{50, 0, 0}, Case{51, 1, 1}, Case{85, 3, 3}, Case{95, 6, 7}, Case{96, 7, 7},
                         Case{97, 7, 8}, Case{98, 8, 8}, Case{99, 9, 9}, Case{100, 9, 9}}) {
        EXPECT_EQ(FirstFillKind(c.draw), c.firstFill) << c.draw;
        EXPECT_EQ(RefillKind(c.draw), c.refill) << c.draw;
    }
}

namespace {

class RiverTest : public TownVisitTest {
protected:
    static FishingGameMgr& Game() { return *Matches("fishingGame").at(0)->Get<FishingGameMgr>(); }
    static DataFish::Catch Record() {
        DataFish::Catch counts{};
        for (int kind = 0; kind < DataFish::FishesCount; ++kind)
            counts[kind] = DataMgr::Instance().m_DataFish.GetFishCount(kind);
        return counts;
    }
    static bool ResultShown() { return Matches("m_GetTotal").at(0)->IsShown(); }

    void StartFishing(std::string_view setUp = "") {
        StartInTown(setUp);
        Enter("River");
        Play("tap River/btn_PlayFishing\nexpect shown txt_howTo\ntap fishingGame/btn_PlayFishing");
    }

    /// Casts again each time the line is back, until the time is up.
    void CastUntilTheEnd() {
        for (int step = 0; step < 2000 && !ResultShown(); ++step) Play("tap btn_Cast\nwait 0.1");
        ASSERT_TRUE(ResultShown());
    }

    /// Casts until a fish hangs on the hook.
    void HookAFish() {
        for (int step = 0; step < 2000 && !Game().HookedFish(); ++step) Play("tap btn_Cast\nwait 0.02");
        ASSERT_NE(Game().HookedFish(), nullptr);
    }

    void ExpectBackOnTheMap() {
        Play("wait 0.2\nexpect shown map_River");
        EXPECT_FALSE(Matches("townCartoon").at(0)->IsShown());
        EXPECT_FALSE(InputMgr::Instance().isMiniGame);
    }
};

}  // namespace

// Whatever the result shows is what the record gained, kind by kind, and no money changes hands.
TEST_F(RiverTest, APlayerWhoKeepsCastingKeepsTheCatchTheResultShows) {
    StartFishing("set cash double 500");
    const DataFish::Catch before = Record();
    CastUntilTheEnd();
    const DataFish::Catch after = Record();
    int landed = 0;
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        EXPECT_EQ(Read("m_FishCountTxt" + std::to_string(kind)), std::to_string(after[kind] - before[kind]));
        landed += after[kind] - before[kind];
    }
    EXPECT_GT(landed, 0);
    EXPECT_EQ(Game().TotalGetFishes, landed);
    // Closed by the back key, the result keeps the catch once and leaves the player at the river.
    Play("key back\nexpect shown River/btn_PlayFishing\nexpect key cash 500");
    EXPECT_EQ(Record(), after);
}

// Leaving with a fish on the line drops it: the next visit starts from its start card, with an empty hook.
TEST_F(RiverTest, LeavingMidGameKeepsNothingAndTheNextVisitPlaysAfresh) {
    for (const std::string_view leave : {"tap menuTitleBar/btn_close", "key back"}) {
        StartFishing("set isMenuDones17 bool false");
        HookAFish();
        Play(leave);
        ExpectBackOnTheMap();
        EXPECT_EQ(Record(), DataFish::Catch{});
        Play("tap btn_nextDay\ntap btn_usePopupYes");
        Enter("River");
        Play("tap River/btn_PlayFishing\nexpect shown fishingGame/btn_PlayFishing\nexpect shown txt_howTo");
        EXPECT_EQ(Game().HookedFish(), nullptr);
        Play("tap fishingGame/btn_PlayFishing\nwait 61");
        EXPECT_TRUE(ResultShown());
        EXPECT_EQ(Record(), DataFish::Catch{});
        Play("kill");
    }
}

// Another round costs the last mana; without any, nothing starts and nothing is spent.
TEST_F(RiverTest, PlayingAgainTakesOneManaAndNeedsOne) {
    StartFishing("set mana int 1");
    Play("wait 61\ntap btn_RestartWithMana\nexpect shown fishingGame/btn_PlayFishing\nexpect key mana 0");
    Play("tap fishingGame/btn_PlayFishing\nwait 61\ntap btn_RestartWithMana\nexpect text m_LackMana Not enough mana");
    Play("expect hidden defaultPopup\ntap btn_CloseLackMana\nexpect hidden m_LackMana\nexpect key mana 0");
    EXPECT_TRUE(ResultShown());
    // After a replay, leaving mid-game goes back to the river, not to the map.
    Play("tap btn_RestartWithAds\nwait 5.5\ntap fishingGame/btn_PlayFishing\nwait 1\nkey back");
    Play("expect shown River/btn_PlayFishing");
}
