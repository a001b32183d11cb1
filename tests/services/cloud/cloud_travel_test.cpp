/*
 * Saves a late game on one machine and loads it on another through the cloud page, then compares
 * the snapshots key by key. The machines have separate data folders and share only the cloud
 * folder. LateGame supplies values unlike those of a new game, and a second comparison with a
 * fresh game proves that, because a key with equal values could not show whether the load had
 * applied it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/game_mgr.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/json/json.h"
#include "playtest/script.h"
#include "services/cloud/cloud_parser.h"
#include "services/cloud/late_game.h"

namespace {

/// Keys that tell when a snapshot was made, which no load applies.
const std::vector<std::string> MOMENTS{"startTime", "lastPlayTime"};

/// What the late game shares with a new one: what no load applies, the intro that both have seen, and the auto-touch
/// ad's time, which the auto-touch pass makes needless.
const std::vector<std::string> AS_IN_A_NEW_GAME{"isFirstCloudSaveAfterGoldManaAdd",
                                                "introActive",
                                                "isGoFacebook",
                                                "isInviteFriends",
                                                "isGoDunmere1",
                                                "isGoDunmere3",
                                                "isGoTallowen",
                                                "isGoTwitter",
                                                "isGoYoutube",
                                                "isGoEvaluation",
                                                "isGetHappyGift",
                                                "isMenuLockArr",
                                                "adAutoTouchTime",
                                                "isAutoTouchOn",
                                                "startTime",
                                                "d_DeviceLanguage",
                                                "d_DeviceLanguageisDefault",
                                                "lastPlayTime",
                                                "LastPlayTimeDriving"};

// Lists the keys of the left text that DifferingKeys does not report. A key found only in the
// right text appears in neither list.
std::vector<std::string> SameKeys(const std::string& left, const std::string& right) {
    std::vector<std::string> keys;
    const auto differing = DifferingKeys(left, right);
    const Json snapshot = *Json::Parse(left);
    for (const auto& [key, value] : snapshot.Members()) {
        if (std::ranges::count(differing, key) == 0) keys.push_back(key);
    }
    return keys;
}

/// One machine: a data folder of its own, with the cloud folder that the machines share.
class Machine {
public:
    // The members are built before this body runs, so the player already exists when the settings
    // are written; they are in place before the first script line. The path enters the JSON as it
    // is and must not contain a quote or a backslash.
    explicit Machine(const TempFolder& cloudFolder) {
        WriteFileAtomically(folder / "settings.json", R"({"cloudFolder": ")" + cloudFolder.Path() + R"("})");
    }

    void Play(std::string_view lines) {
        for (const std::string& line : Split(lines, '\n')) script.Run(line);
    }

    void WaitForRestart() {
        // The machine is in the game scene before the restart too, so the loading scene has to be
        // seen first.
        for (const int scene : {LOADING_SCENE, GAME_SCENE}) {
            while (Scene::Instance().Index() != scene) player.Wait(FRAME);
        }
        player.Wait(FRAME);
    }

private:
    // The order matters: the player takes the folder's path, and the script takes the player and
    // the stream. Destruction runs the other way round, so the folder goes last.
    TempFolder folder;
    Player player{folder.Path()};
    std::ostringstream printed;
    Script script{player, printed};
};

constexpr std::string_view SAVE_THROUGH_THE_PAGE = R"(
    tap btn_option
    tap btn_cloudSave
    wait 0.1
    tap cloud/btn_save
    tap btn_usePopupYes
    wait 0.1
    expect text defaultPopup Saved to the cloud
    tap btn_defaultPopupYes
    quit
)";

// Ends while the wait popup is still up, so that the caller can follow the restart from its
// beginning.
constexpr std::string_view LOAD_THROUGH_THE_PAGE = R"(
    tap btn_option
    tap btn_cloudSave
    wait 0.1
    expect text cloud/txt_lastSavedTime Last saved (UTC+9):
    tap cloud/btn_load
    tap btn_usePopupYes
    expect shown systemPopup
)";

}  // namespace

TEST(CloudTravelTest, ALateGameSavedOnOneMachineLoadsWithEveryValueOnAnother) {
    TempFolder cloudFolder;
    std::string saved;
    {
        // The block ends this machine before the second one is made, since both would reach their
        // scenes through the same Scene::Instance().
        Machine first(cloudFolder);
        first.Play("set introActive bool true\nstart");
        ASSERT_TRUE(CloudParser::GetCloudeParseData(LateGame().ToText()));
        first.WaitForRestart();
        first.Play(SAVE_THROUGH_THE_PAGE);
        saved = *ReadFile(cloudFolder / "SAVEGAME");
    }

    Machine second(cloudFolder);
    second.Play("set introActive bool true\nstart");
    // Taken before the load, as the picture of a new game on this machine.
    const std::string fresh = CloudParser::SetCloudeParseData();
    second.Play(LOAD_THROUGH_THE_PAGE);
    second.WaitForRestart();
    const std::string loaded = CloudParser::SetCloudeParseData();

    // A subset, because the moments may also happen to agree.
    EXPECT_THAT(DifferingKeys(saved, loaded), testing::IsSubsetOf(MOMENTS));
    // The match is exact in both directions. A field that LateGame leaves at its default turns up
    // here as an extra key, and a listed key that begins to differ is missed.
    EXPECT_THAT(SameKeys(saved, fresh), testing::UnorderedElementsAreArray(AS_IN_A_NEW_GAME));
}
