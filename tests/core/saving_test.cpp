/*
 * Drives the whole game through scripted sessions and checks what ends up under the stored keys,
 * what is read back at the next start and what the player is told when a save goes wrong. A
 * session ends either with quit, which saves, or with kill, which does not, so a key checked after
 * a kill shows what had already been written. The second half takes a new player's store, spoils
 * its values by one rule per case and starts the game on the result. The Spoil functions make
 * those rules, HOSTILE_SAVES names them, and one parameterised test runs them all.
 */
#include <sys/resource.h>

#include <cfloat>
#include <chrono>
#include <csignal>
#include <fstream>

#include "app/scenes.h"
#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "platform/base/strings.h"
#include "platform/store/store.h"
#include "support/game_test.h"
#include "town/town_visit.h"
#include "ui/popups/popup_mgr.h"

using SavingTest = GameTest;

TEST_F(SavingTest, TheGameSceneFollowsFourWaitsAndSetsUpTheDevice) {
    player.device.screenWidth = 1081;
    player.Launch(GameScenes(false));
    player.Wait(11 * FRAME);
    Play("expect text txt_title Pellwick");
    player.Wait(FRAME);
    EXPECT_EQ(Scene::Instance().Index(), GAME_SCENE);
    player.Wait(FRAME);
    // The expected height follows from the width set above: 1081 × 16 / 9 is 1921.8, with the
    // fraction dropped.
    EXPECT_EQ(player.device.screenHeight, 1921);
    EXPECT_EQ(player.device.frameRate, 60);
    EXPECT_TRUE(player.device.screenAwake);
}

TEST_F(SavingTest, ClosingAndGoingToTheBackgroundSaveButAPowerCutDoesNot) {
    StartAfterIntro();
    // A tap earns 11. The first one is lost to the kill, so the second session starts from 0 and
    // its quit stores 11. The third session reaches 22, which the suspend below has to write
    // before the next kill.
    Play("tap 0 300\nkill\nexpect key cash 0\nstart\ntap 0 300\nquit\nexpect key cash 11\nstart\ntap 0 300");
    Engine::Instance().onSuspend();
    Play("kill\nexpect key cash 22");
}

TEST_F(SavingTest, AFirstStartWritesANewPlayersRecords) {
    // The kill saves nothing, so the records checked next must have been written during the start
    // itself.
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
    // Numbers outside their range move to its nearest end: mana -3 becomes 0 and skillLevel0 21
    // becomes 20. Text where a number belongs counts as no value, so goldmana keeps a new player's
    // 2. A date written with dots is understood and stored again with slashes, while an unreadable
    // endTime must not lead to a payment for time away.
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
    // By now a second of income has been added with albaLevel1 at its limit of 300.
    EXPECT_TRUE(std::isfinite(DataMgr::Instance().cash));
}

TEST_F(SavingTest, CompanyCardsOfAnOlderSaveCarryOver) {
    StartAfterIntro(
        "set isUnlockCartoon1_63 bool true\nset isUnlockCartoon1_64 bool true\nset isUnlockCartoon22_4 bool false");
    // Nothing sets isUnlockCartoon22_3 directly, so its true comes from the older keys. A value
    // already stored under the newer key wins, which is why 22_4 stays false.
    Play("expect key isUnlockCartoon22_3 true\nexpect key isUnlockCartoon22_4 false");
}

TEST_F(SavingTest, ThePlayerIsToldOfADamagedSaveOnce) {
    StartAfterIntro();
    Play("tap 0 300\nquit");
    // The stream is a temporary, so the file is truncated, written and closed before the next
    // start reads it.
    std::ofstream(player.DataFolder() + "/save.db") << "damaged";
    // The 11 comes from the good copy. Quitting then writes a sound save, so the following start
    // has nothing to report.
    Play("start\nexpect text saveNotice last good copy\nexpect key cash 11\nquit\nstart\nexpect hidden saveNotice");
}

TEST_F(SavingTest, OnAFullDiskThePlayerIsToldAndSavingIsTriedAgain) {
    StartAfterIntro();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to 0. The hard limit keeps its value, because a process without
    // privileges could not raise it again afterwards.
    const rlimit full{0, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once the signal
    // is ignored, the write fails with an error that the game can handle.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    DataMgr::Instance().AddMana(10);
    player.Wait(6s);
    setrlimit(RLIMIT_FSIZE, &usual);
    // A new player's 5 mana and the 10 added make 15. As the kill does not save, finding 15 proves
    // that a later attempt succeeded by itself once the limit was lifted.
    Play("expect text saveNotice cannot be saved\nwait 5\nexpect hidden saveNotice\nkill\nexpect key mana 15");
}

TEST_F(SavingTest, TheCheatPanelIsThereOnlyForDevelopers) {
    StartAfterIntro();
    EXPECT_TRUE(Matches("btn_debug").empty());
    // The session is still open when the flag changes, so the script quits and starts again before
    // looking for the button. The final kill shows that the cheated amounts never reached the
    // stored save.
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

namespace {

/// What a save made by hand holds in place of one of a new player's values; nothing leaves the value as it is.
using Spoil = std::function<std::optional<StoredValue>(std::string_view key, const StoredValue& value)>;

// The name becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there, without spaces.
struct HostileSave {
    const char* name;
    Spoil spoil;
};

/// The replay waits' stamps have a date form of their own.
bool IsStamp(std::string_view key) {
    return key == "ParkingRemainTime" || key == "DrivingRemainTime";
}

/// Every number, by its type; without a whole number the counts stay as they are.
Spoil Numbers(std::optional<int> whole, float single, double number) {
    // Captures by value, because the returned function outlives this call and its parameters.
    // Flags and texts match none of the types below and stay as they are.
    return [=](std::string_view, const StoredValue& value) -> std::optional<StoredValue> {
        if (std::holds_alternative<int>(value) && whole) return *whole;
        if (std::holds_alternative<float>(value)) return single;
        if (std::holds_alternative<double>(value)) return number;
        return std::nullopt;
    };
}

Spoil Dates(std::string date, std::string stamp) {
    return [=](std::string_view key, const StoredValue& value) -> std::optional<StoredValue> {
        // Decided by key before the text is looked at, so a stamp gets the month-first form and
        // other dates the year-first one.
        if (IsStamp(key)) return stamp;
        // Texts that do not parse as a date, such as a language code, are left alone.
        if (const auto* text = std::get_if<std::string>(&value); text && ParseDate(*text)) return date;
        return std::nullopt;
    };
}

// Replaces each text, dates and stamps included, with 1,048,576 nines.
std::optional<StoredValue> Megabyte(std::string_view, const StoredValue& value) {
    if (std::holds_alternative<std::string>(value)) return std::string(1 << 20, '9');
    return std::nullopt;
}

constexpr float FLOAT_NAN = std::numeric_limits<float>::quiet_NaN();
constexpr double DOUBLE_NAN = std::numeric_limits<double>::quiet_NaN();
constexpr float FLOAT_INFINITY = std::numeric_limits<float>::infinity();
constexpr double DOUBLE_INFINITY = std::numeric_limits<double>::infinity();

// The lowest values are written as -FLT_MAX and -DBL_MAX because FLT_MIN and DBL_MIN are the
// smallest positive normal numbers. Whole numbers have no NaN or infinity, so those cases pass
// nullopt and leave the counts alone.
const HostileSave HOSTILE_SAVES[] = {
    {"EveryNumberAtItsTypesMaximum", Numbers(INT_MAX, FLT_MAX, DBL_MAX)},
    {"EveryNumberAtItsTypesMinimum", Numbers(INT_MIN, -FLT_MAX, -DBL_MAX)},
    {"NotANumber", Numbers(std::nullopt, FLOAT_NAN, DOUBLE_NAN)},
    {"Infinite", Numbers(std::nullopt, FLOAT_INFINITY, DOUBLE_INFINITY)},
    {"MinusInfinite", Numbers(std::nullopt, -FLOAT_INFINITY, -DOUBLE_INFINITY)},
    {"DatesInTheYear1", Dates("0001/01/01 00:00:00", "1/1/0001 00:00:00")},
    {"DatesInTheYear9999", Dates("9999/12/31 23:59:59", "12/31/9999 23:59:59")},
    {"MegabyteTexts", Megabyte},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileSave. Without it a failure would print the struct's raw bytes.
void PrintTo(const HostileSave& save, std::ostream* out) {
    *out << save.name;
}

class HostileSaveTest : public TownVisitTest, public testing::WithParamInterface<HostileSave> {};

}  // namespace

// Every value that a new player's store holds, and those that only a later save does, is spoilt the same way; the
// game must load at once and stay playable. The parking lot, visited in the town's morning with a car to drive, reads
// its stamps when shown and adds up the roads' best scores.
TEST_P(HostileSaveTest, LoadsAtOnceAndStaysPlayable) {
    Play("start\nkill");
    player.WithStore([](Store& store) {
        // These keys are added before the loop so that it spoils them too.
        store.Set("ParkingRemainTime", std::string("3/2/2026 09:59:00"));
        store.Set("DrivingRemainTime", std::string("3/2/2026 09:59:00"));
        store.Set("unpaidAwayTime", 60.0);
        for (int i = 0; i < 7; ++i) store.Set(Indexed("moreGames_", i), 0);
        // Walks a copy, since Set changes the store during the loop.
        for (const auto& [key, value] : StoredValues(store.Values())) {
            if (auto spoilt = GetParam().spoil(key, value)) store.Set(key, std::move(*spoilt));
        }
        // Set after the loop, so that the spoiling cannot undo what the visit to the parking lot
        // depends on.
        store.Set("introActive", true);
        store.Set("carState0", 1);
        store.Set("townCurrentTime", 8);
    });
    const auto began = std::chrono::steady_clock::now();
    Play("start");
    // Not a measure of speed, which the sanitizers slow down, but of a value that would freeze the game: a billion
    // free gifts once took half a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    // The away time's earnings and what follows them.
    for (int popup = 0; popup < 5 && !PopupMgr::Instance().IsEmpty(); ++popup) Play("key back\nwait 0.3");
    Enter("ParkingLot");
    Play("expect shown ParkingLot/btn_parking\nwait 181\ntap btn_drive\nwait 0.5\ntap car0/btn_carSelect\nwait 0.3");
    Play("tap _btn_carSelectPopupYes\nwait 0.5\nexpect shown ScoreSumV\nkey back\nkey back\nkey back\nmonkey 500");
}

// With an empty prefix, a case is called
// HostileSaveTest.LoadsAtOnceAndStaysPlayable/MegabyteTexts, for example.
INSTANTIATE_TEST_SUITE_P(, HostileSaveTest, testing::ValuesIn(HOSTILE_SAVES),
                         [](const auto& info) { return std::string(info.param.name); });
