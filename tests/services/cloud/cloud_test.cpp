/*
 * Checks cloud saves from both ends: what a snapshot does to the stored keys, and what the cloud
 * page shows while a slot is saved, loaded or damaged. The first group hands texts straight to
 * CloudParser, and an accepted one restarts the game, so keys are read only after the restart. The
 * second group taps through the page and compares the messages, the log and the two slot files.
 * Steps are made to fail through SlotFolder's failing set or by spoiling files on disk, and the
 * slot is expected to keep its old bytes when a save fails.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "platform/base/files.h"
#include "platform/games/slot_folder.h"
#include "platform/store/store.h"
#include "services/cloud/cloud.h"
#include "services/cloud/cloud_parser.h"
#include "support/game_test.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"

namespace {

// The flag is false here because gold mana is taken over only then. The addition has to begin with
// a comma, as it follows another member.
std::string Snapshot(std::string_view more) {
    return R"({"cash": 5, "beggarLevel": 2, "isFirstCloudSaveAfterGoldManaAdd": false)" + std::string(more) + "}";
}

class CloudTest : public GameTest {
protected:
    // A failed assertion leaves only this function; the calling test goes on.
    void Apply(const std::string& text) {
        ASSERT_TRUE(CloudParser::GetCloudeParseData(text));
        // The game scene is already the current one when the text is accepted, so waiting for it
        // alone would end at once. Waiting for the loading scene first proves that the restart has
        // begun.
        for (const int scene : {LOADING_SCENE, GAME_SCENE}) {
            while (Scene::Instance().Index() != scene) player.Wait(FRAME);
        }
        player.Wait(FRAME);
    }

    static SlotFolder& Slots() { return *Scene::Instance().Root().GetAll<SlotFolder>().at(0); }
    std::string GameLog() const { return ReadFile(player.DataFolder() + "/logs/game.log").value_or(""); }
    // A missing file reads as "none", so comparing contents also notices a file that vanished or
    // appeared.
    std::string SlotFile(const std::string& name = Cloud::FILENAME) const {
        return ReadFile(player.DataFolder() + "/cloud/" + name).value_or("none");
    }
};

// The closing 0.1 seconds let the slot operation end. Without them the wait popup would still be
// up, as the test that saves and checks bSaving shows.
constexpr std::string_view OPEN_THE_PAGE = "tap btn_option\ntap btn_cloudSave\nwait 0.1";
constexpr std::string_view SAVE = "tap cloud/btn_save\ntap btn_usePopupYes\nwait 0.1";
constexpr std::string_view LOAD = "tap cloud/btn_load\ntap btn_usePopupYes\nwait 0.1";
/// The message goes, then the settings.
constexpr std::string_view BACK_OUT = "key back\nkey back\nexpect hidden option";

/// What this process has read so far, from files and pipes alike.
size_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    size_t value = 0;
    // Each line is a name with its colon and a number, so the colon stays part of the key. The
    // count takes in whatever passes through read calls, which is why pipes are included.
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

/// Writes the text into the pipe when something waits to read from it, as a writer would, but not before five seconds
/// have passed, and not at all once it has been destroyed.
class PipeWriter {
public:
    // The slot test allows half of this. A game that blocked on the pipe would be released by the
    // writer after the full five seconds, so the test would fail on its time instead of hanging.
    static constexpr auto PATIENCE = std::chrono::seconds(5);

    // Path and text move into the thread, so it needs nothing of the caller's. Destroying the
    // writer asks the thread to stop and joins it, and the 10 ms sleeps keep that short.
    PipeWriter(std::string path, std::string text)
        : thread([path = std::move(path), text = std::move(text)](std::stop_token stop) {
              const auto end = std::chrono::steady_clock::now() + PATIENCE;
              while (std::chrono::steady_clock::now() < end) {
                  if (stop.stop_requested()) return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              // Without a reader this fails, and nothing is written.
              const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (pipe < 0) return;
              EXPECT_EQ(write(pipe, text.data(), text.size()), std::ssize(text));
              close(pipe);
          }) {}

private:
    std::jthread thread;
};

}  // namespace

TEST_F(CloudTest, GoldManaOfASnapshotCountsOnlyOnceItCarriesTheFlag) {
    StartAfterIntro();
    // Without the flag its default of true holds, so the 700 is passed over and the key keeps the
    // 5 of a new game.
    Apply(R"({"cash": 5, "beggarLevel": 2, "goldmana": 700})");
    Play("expect key goldmana 5");
    Apply(Snapshot(R"(, "goldmana": 700)"));
    Play("expect key goldmana 700");
}

TEST_F(CloudTest, SoldItemsStaySoldAndCompaniesKeepTheirOwnRule) {
    StartAfterIntro("set investLevel0 int 3");
    // Wealth state 2 stays as it is, while 7 is no valid state and becomes 0. Company 0 is in
    // state 2 and loses its level of 3, though the key and the snapshot both hold it; company 1 is
    // in state 1 and keeps its 4.
    Apply(Snapshot(R"(, "wealthListArr": [{"wealthArr": [2, 1, 7], "wealthCostArr": [9, 8, 6]}],
                      "companyArr": [2, 1], "companyCostArr": [5e9, 6e9], "investLevelArr": [3, 4])"));
    Play(R"(
        expect key wealthState0_0 2
        expect key wealthState0_1 1
        expect key wealthCurrentCost0_1 8
        expect key wealthState0_2 0
        expect key wealthCompanyState0 2
        expect key investLevel0 0
        expect key wealthCompanyState1 1
        expect key wealthCompanyCurrentCost1 6000000000
        expect key investLevel1 4
    )");
}

TEST_F(CloudTest, ValuesOutOfRangeAreBroughtIntoItAsAtLoad) {
    StartAfterIntro();
    // Values are brought to the nearest limit and the snapshot is not refused: 2000000000 becomes
    // 10000, 77 becomes 9, 500 becomes 100, and the negative ones become 0.
    Apply(R"({"cash": -5, "beggarLevel": 2000000000, "selectClothID": 77, "dollArr": [500, -3], "mana": -7})");
    Play(R"(
        expect key cash 0
        expect key beggarLevel 10000
        expect key selectCloth 9
        expect key dollArr0 100
        expect key dollArr1 0
        expect key mana 0
    )");
}

TEST_F(CloudTest, AnOldSnapshotGivesTheCompanyCardsItsWealthFlagsFrom60On) {
    // Set here, but 0 in the snapshot. It has to stay true, because flags from 60 on no longer
    // belong to kind 1.
    StartAfterIntro("set isUnlockCartoon1_60 bool true");
    // The wealth kind holds 70 flags, all set but the company's first.
    std::string kinds;
    // Kinds 0 to 21 leave out number 22, the company cards, whose flags come from the wealth kind
    // instead. Wealth flag 60 becomes 22_0 and is false, flag 61 becomes 22_1, and flag 69 becomes
    // 22_9.
    for (int kind = 0; kind < 22; ++kind) {
        std::string flags = "1";
        for (int i = 1; kind == 1 && i < 70; ++i) flags += i == 60 ? ",0" : ",1";
        kinds += (kind ? "," : "") + std::string(R"({"isUnlockCartoonArr": [)") + flags + "]}";
    }
    Apply(Snapshot(R"(, "isUnlockCartoonListArr": [)" + kinds + "]"));
    Play(R"(
        expect key isUnlockCartoon1_59 true
        expect key isUnlockCartoon1_60 true
        expect key isUnlockCartoon22_0 false
        expect key isUnlockCartoon22_1 true
        expect key isUnlockCartoon22_9 true
    )");
}

TEST_F(CloudTest, EmptyListsSetTheirDefaultsAndShortOnesOnlyWhatTheyHave) {
    // Each value differs from its default, so a key that was reset can be told from one left
    // alone.
    StartAfterIntro(R"(
        set clothState0 int 1
        set carState1 int 1
        set openPlants2 int 1
        set LocationOpenState3 int 1
        set DriveCoinScore3 int 50
        set moreGames_5 int 1
        set albaLevel4 int 33
    )");
    // albaLevelArr has one entry and moreGames three, so albaLevel4 and moreGames_5 keep what was
    // set above. The empty lists reset their keys.
    Apply(Snapshot(R"(, "stateArr": [], "CarStateArr": [], "plantOpenArr": [], "LocationStateArr": [],
                      "LocationScore": [], "albaLevelArr": [7], "moreGames": [1, 1, 1])"));
    Play(R"(
        expect key clothState0 0
        expect key carState1 0
        expect key openPlants2 0
        expect key LocationOpenState3 0
        expect key DriveCoinScore3 0
        expect key moreGames_2 1
        expect key moreGames_5 1
        expect key albaLevel0 7
        expect key albaLevel4 33
    )");
    // The same key that a short list left at 1 goes back to 0 with an empty one.
    Apply(Snapshot(R"(, "moreGames": [])"));
    Play("expect key moreGames_5 0");
}

TEST_F(CloudTest, ARefusedTextChangesNoKeyAndDoesNotRestart) {
    StartAfterIntro();
    // Saving first brings the store up to date, so a later difference could come only from the
    // refused texts.
    DataMgr::Instance().Save();
    const StoredValues before = Store::Instance().Values();
    // The texts are refused for different reasons: both required values missing, one missing, one
    // of the wrong type, and a date that is none.
    for (const std::string text : {"{}", R"({"cash": 1})", R"({"cash": 1, "beggarLevel": "high"})",
                                   R"({"cash": 1, "beggarLevel": 2, "startSleepTime": "noon"})"}) {
        EXPECT_FALSE(CloudParser::GetCloudeParseData(text));
    }
    // A restart would need time to show, so a frame passes before the scene is checked.
    player.Wait(FRAME);
    EXPECT_EQ(Scene::Instance().Index(), GAME_SCENE);
    EXPECT_EQ(Store::Instance().Values(), before);
}

TEST_F(CloudTest, ASaveShowsItsTimeNineHoursOnAndBlocksTheBackKeyUntilItEnds) {
    StartAfterIntro("set mana int 41");
    Play(OPEN_THE_PAGE);
    Play(
        "expect text cloud/txt_lastSavedTime Nothing saved in the cloud yet.\ntap cloud/btn_save\ntap btn_usePopupYes");
    // No wait has followed the confirming tap, so the save is still under way.
    EXPECT_TRUE(InputMgr::Instance().bSaving);
    // The clock stands at 10:00, and nine hours more make 19:00. The last digit of the seconds is
    // left open.
    Play(R"(
        expect text systemPopup Saving to the cloud
        wait 0.1
        expect text defaultPopup Saved to the cloud.
        expect text cloud/txt_lastSavedTime Last saved (UTC+9): 03/02/2026 19:00:0
    )");
    EXPECT_FALSE(InputMgr::Instance().bSaving);
    EXPECT_THAT(SlotFile(), testing::StartsWith(R"({"cash":0,"mana":41,)"));
    // The slot's own files keep the time without the nine hours, which are added only for display.
    EXPECT_THAT(SlotFile("SAVEGAME.json"), testing::HasSubstr(R"("description":"Saved at 03/02/2026 10:00:0)"));
    EXPECT_THAT(SlotFile("SAVEGAME.json"), testing::HasSubstr(R"("lastModified":"2026/03/02 10:00:0)"));
    // The log may tell the size of a snapshot but not its contents, as the next check makes sure.
    EXPECT_THAT(GameLog(), testing::HasSubstr(std::to_string(SlotFile().size()) + " bytes"));
    EXPECT_THAT(GameLog(), testing::Not(testing::HasSubstr(R"("mana":41)")));
    Play(BACK_OUT);
}

TEST_F(CloudTest, ALoadOfWhatIsNoSnapshotSaysSoAndLeavesTheGameAsItWas) {
    StartAfterIntro("set mana int 41");
    Play(OPEN_THE_PAGE);
    const std::string text = R"({"cash": 1, "beggarLevel": "high", "note": "not for the log"})";
    // The slot is planted by hand, so its folder has to exist first; if it is there already, this
    // does nothing.
    std::filesystem::create_directory(player.DataFolder() + "/cloud");
    ASSERT_TRUE(WriteFileAtomically(player.DataFolder() + "/cloud/SAVEGAME", text));
    Play(LOAD);
    Play("expect text defaultPopup Nothing could be loaded from the cloud.");
    EXPECT_THAT(GameLog(), testing::HasSubstr("Data To Byte : " + std::to_string(text.size())));
    EXPECT_THAT(GameLog(), testing::Not(testing::HasSubstr("not for the log")));
    Play(BACK_OUT);
    Play("kill\nexpect key mana 41");
}

// Runs the page's time lookup, a save and a load, each with another popup raised while it is
// working.
TEST_F(CloudTest, EachOperationClosesItsOwnWaitThoughAMessageCameInBetween) {
    StartAfterIntro();
    Play(OPEN_THE_PAGE);
    Play(SAVE);
    Play(BACK_OUT);
    const struct {
        std::string_view operation;
        std::set<SlotFolder::Step> failing;
        std::string_view ended;
    } cases[] = {
        {"", {}, "cloud/txt_lastSavedTime Last saved (UTC+9):"},
        {"tap cloud/btn_save\ntap btn_usePopupYes", {}, "defaultPopup Saved to the cloud."},
        {"tap cloud/btn_load\ntap btn_usePopupYes", {SlotFolder::Step::Read}, "defaultPopup Nothing could be loaded"},
    };
    for (const auto& each : cases) {
        Play("tap 0 300\ntap btn_option\ntap btn_cloudSave");
        // An empty operation stands for the time lookup that opening the page starts. For the
        // others the wait lets that lookup finish first.
        if (!each.operation.empty()) Play("wait 0.1\n" + std::string(each.operation));
        // Set after the page has read its time, so the Read failure strikes the load alone.
        Slots().failing = each.failing;
        Play("expect shown systemPopup");
        // This popup now lies over the wait. An operation that closed the topmost popup would take
        // this one and leave the wait standing.
        Popup::Instance().ShowTextPopup("A message of its own");
        Play("wait 0.1\nexpect hidden systemPopup\nexpect shown textPopup\nexpect text " + std::string(each.ended));
        EXPECT_FALSE(InputMgr::Instance().bSaving) << each.operation;
        // The lookup ends without a message, so the first back press depends on whether one is
        // shown.
        Play("if shown defaultPopup key back\nkey back\nkey back\nexpect hidden option");
        Slots().failing.clear();
    }
}

TEST_F(CloudTest, EachSlotStepFailingInTurnLeavesTheBackKeyWorkingAndTheSlotIntact) {
    StartAfterIntro();
    Play(OPEN_THE_PAGE);
    Play(SAVE);
    Play(BACK_OUT);
    // A good save was made first. These two texts are what each failure below has to leave behind.
    const std::string bytes = SlotFile();
    const std::string info = SlotFile("SAVEGAME.json");
    const struct {
        SlotFolder::Step step;
        std::string_view operation;
        std::string_view shown;
    } cases[] = {
        {SlotFolder::Step::Open, "", "cloud/txt_lastSavedTime Nothing saved in the cloud yet."},
        {SlotFolder::Step::Open, SAVE, "defaultPopup The cloud save did not work."},
        {SlotFolder::Step::Commit, SAVE, "defaultPopup The cloud save did not work."},
        {SlotFolder::Step::Open, LOAD, "defaultPopup Nothing could be loaded from the cloud."},
        {SlotFolder::Step::Read, LOAD, "defaultPopup Nothing could be loaded from the cloud."},
    };
    for (const auto& each : cases) {
        Play("tap 0 300");
        // Set before the page opens, so a failing Open hits the page's lookup as well as the save
        // or load after it.
        Slots().failing = {each.step};
        Play(OPEN_THE_PAGE);
        Play(each.operation);
        Play("expect text " + std::string(each.shown));
        Play(each.operation.empty() ? "key back\nexpect hidden option" : BACK_OUT);
        EXPECT_EQ(SlotFile(), bytes);
        EXPECT_EQ(SlotFile("SAVEGAME.json"), info);
        Slots().failing.clear();
    }

    // The folder refuses one of the two files: a directory stands where its draft goes.
    for (const std::string_view refused : {"SAVEGAME.new", "SAVEGAME.json.new"}) {
        // When only the draft of the info file is refused, the snapshot must not have been
        // replaced either, or new data would stand beside an old time.
        const std::string draft = player.DataFolder() + "/cloud/" + std::string(refused);
        std::filesystem::create_directory(draft);
        Play("tap 0 300");
        Play(OPEN_THE_PAGE);
        Play(SAVE);
        Play("expect text defaultPopup The cloud save did not work.");
        Play(BACK_OUT);
        EXPECT_EQ(SlotFile(), bytes) << refused;
        EXPECT_EQ(SlotFile("SAVEGAME.json"), info) << refused;
        // Removing the directory lets the next round fail on its own file alone.
        std::filesystem::remove(draft);
    }
}

TEST_F(CloudTest, WithoutANetworkTheButtonOpensThePageOfASlotThatNeedsNone) {
    for (const bool servicesCutOff : {false, true}) {
        // Both rounds are offline. In the first the slot can still be reached and the page opens;
        // in the second the services are gone too and the page stays shut.
        player.device.offlineCutsOffServices = servicesCutOff;
        // A phone without its services says so at the start.
        StartAfterIntro("net down");
        Play("wait 0.1\nif shown defaultPopup key back\ntap btn_option\ntap btn_cloudSave\nwait 0.1");
        Play(servicesCutOff ? "expect hidden cloud"
                            : "expect text cloud/txt_lastSavedTime Nothing saved in the cloud yet.");
        Play("kill");
    }
}

TEST_F(CloudTest, ASlotIsReadOnlyWhenItIsAFileWithinTheLimitAndSaysSoWhenItsTimeIsLost) {
    StartAfterIntro("set mana int 41");
    Play(OPEN_THE_PAGE);
    Play(SAVE);
    Play(BACK_OUT);
    const std::string folder = player.DataFolder() + "/cloud/";
    const std::string bytes = SlotFile();
    const std::string info = SlotFile("SAVEGAME.json");
    const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    // The file is created empty and then stretched to 64 MiB, so its length is huge without any
    // data having been written.
    const auto huge = [](const std::string& path) {
        std::ofstream{path};
        std::filesystem::resize_file(path, 64 << 20);
    };
    // The loop has already removed the file, so doing nothing leaves it missing.
    const auto none = [](const std::string&) {};
    // Damage to the info file costs only the time, and the page still reports a save. A snapshot
    // over the limit counts as no save at all.
    const struct {
        std::string_view file;
        std::function<void(const std::string&)> damage;
        std::string_view operation;
        std::string_view shown;
    } cases[] = {
        {"SAVEGAME.json", none, "", "cloud/txt_lastSavedTime There is a save in the cloud; its time is unknown."},
        {"SAVEGAME.json", pipe, "", "cloud/txt_lastSavedTime There is a save in the cloud; its time is unknown."},
        {"SAVEGAME.json", huge, "", "cloud/txt_lastSavedTime There is a save in the cloud; its time is unknown."},
        {"SAVEGAME", pipe, LOAD, "defaultPopup Nothing could be loaded from the cloud."},
        {"SAVEGAME", huge, "", "cloud/txt_lastSavedTime Nothing saved in the cloud yet."},
        {"SAVEGAME", huge, LOAD, "defaultPopup Nothing could be loaded from the cloud."},
    };
    for (const auto& each : cases) {
        const std::string path = folder + std::string(each.file);
        std::filesystem::remove(path);
        each.damage(path);
        Play("tap 0 300\ntap btn_option");
        // Counted after the settings have opened, so little besides the slot's own reading falls
        // into the measure.
        const size_t readBefore = BytesRead();
        const auto start = std::chrono::steady_clock::now();
        {
            // What waits on the pipe gets a snapshot, or a time, that would be shown.
            PipeWriter writer(path, each.file == "SAVEGAME" ? bytes : info);
            Play("tap btn_cloudSave\nwait 0.1\n" + std::string(each.operation));
        }
        // The writer has been joined by now. A game stuck on the pipe would have taken about 5
        // seconds, against the 2.5 allowed.
        EXPECT_LT(std::chrono::steady_clock::now() - start, PipeWriter::PATIENCE / 2) << each.file;
        // Reading a 64 MiB file to the end would go far past these 8 MiB, so its size has to be
        // checked before its contents are taken in.
        EXPECT_LT(BytesRead() - readBefore, size_t{8 << 20}) << each.file;
        Play("expect text " + std::string(each.shown));
        Play(each.operation.empty() ? "key back\nexpect hidden option" : BACK_OUT);
        std::filesystem::remove(path);
        // Both files are written anew, as the next case damages one of them and relies on the
        // other.
        ASSERT_TRUE(WriteFileAtomically(folder + "SAVEGAME", bytes));
        ASSERT_TRUE(WriteFileAtomically(folder + "SAVEGAME.json", info));
    }

    // A snapshot whose time is lost loads all the same.
    std::filesystem::remove(folder + "SAVEGAME.json");
    // The stored mana is changed to 7, so the 41 at the end can only have come from the slot.
    Play("kill\nset mana int 7\nstart");
    Play(OPEN_THE_PAGE);
    Play(LOAD);
    Play("wait 0.5\nexpect key mana 41");
}
