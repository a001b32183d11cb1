/*
 * Checks how a cloud snapshot is written as JSON text and read back. ToText turns a
 * CloudParserData into text, and Read returns the data or nothing. Only cash and beggarLevel are
 * required; other missing fields take defaults, while a value of the wrong kind refuses the whole
 * text.
 */
#include <gmock/gmock.h>

#include "platform/json/json.h"
#include "services/cloud/cloud_parser_data.h"

namespace {

CloudParserData Sample() {
    CloudParserData data;
    // Written with 16 digits this would come back as 1e61, so an exact round trip needs the
    // seventeenth.
    data.cash = 1.0000000000000002e61;
    data.countryTotalTax = 0.1;
    data.parkGameBestScore = 0.3f;
    data.beggarLevel = 77;
    data.isUnlockCartoonListArr = {{{1, 0, 1}}, {}};
    data.wealthListArr = {{{1, 2, 0}, {1.5e40, 3, 7.25}}};
    data.startSleepTime = "2026/03/01 22:10:00";
    data.skillStartCoolTime = {"2026/03/01 08:00:00"};
    data.goldBuffPrevTime = "2026/03/01 12:00:00";
    data.d_CheckItBuyDance1 = {true, false};
    // The month comes first here, unlike in the dates above.
    data.ParkingRemainTime = "03/01/2026 10:00:00";
    return data;
}

// The addition goes in before the closing brace, so it has to begin with a comma. It may repeat a
// key, as the cash cases do.
std::string Minimal(std::string_view more = "") {
    return R"({"cash": 5, "beggarLevel": 2)" + std::string(more) + "}";
}

}  // namespace

TEST(CloudParserDataTest, WritesEveryFieldInOrderAndReadsItBackExactly) {
    const CloudParserData sample = Sample();
    const std::string text = sample.ToText();
    const Json json = *Json::Parse(text);
    const auto& members = json.Members();
    // The count is pinned, so a new field means a new number here. The assertion also ends the
    // test before member 33 is read from a shorter list.
    ASSERT_EQ(members.size(), 104);
    EXPECT_EQ(members.front().first, "cash");
    EXPECT_EQ(members[33].first, "isMenuDoneArr");
    EXPECT_EQ(members.back().first, "LastPlayTimeDriving");
    EXPECT_THAT(text, testing::HasSubstr(R"("isUnlockCartoonArr":[1,0,1])"));
    EXPECT_THAT(text, testing::HasSubstr(R"("d_CheckItBuyDance1":[true,false])"));
    EXPECT_EQ(CloudParserData::Read(text), sample);
}

TEST(CloudParserDataTest, ASnapshotOfAnEarlierVersionReadsWithTheDefaults) {
    const auto data = CloudParserData::Read(
        R"({"later": {"x": [1]}, "cash": 5, "beggarLevel": 2, "mana": 9, "startSleepTime": null})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->mana, 9);
    EXPECT_TRUE(data->isFirstCloudSaveAfterGoldManaAdd);
    EXPECT_EQ(data->selectClothID, -1);
    EXPECT_FALSE(data->goldBuffPrevTime);
    EXPECT_FALSE(data->startSleepTime);
    EXPECT_TRUE(data->isUnlockCartoonListArr.empty());
    // Equal data from another key order, without the unknown key and the null date, shows that
    // those two leave no trace.
    EXPECT_EQ(CloudParserData::Read(R"({"beggarLevel": 2, "mana": 9, "cash": 5})"), data);
}

TEST(CloudParserDataTest, ATextThatIsNotAWholeSnapshotIsRefused) {
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Most entries add one bad value to a text that would pass, so that value alone is the reason.
    // The depth of 40 and the 2 MiB note count even under keys that no field reads.
    const std::vector<std::string> refused{
        "",
        "{}",
        "[1, 2]",
        "not json",
        R"({"cash": 5})",
        R"({"beggarLevel": 2})",
        R"({"cash": null, "beggarLevel": 2})",
        Minimal(R"(, "cash": "5")"),
        Minimal(R"(, "mana": 1.5)"),
        Minimal(R"(, "mana": true)"),
        Minimal(R"(, "albaLevelArr": [1, "2"])"),
        Minimal(R"(, "wealthListArr": [{"wealthArr": [true]}])"),
        Minimal(R"(, "isUnlockCartoonListArr": [[1]])"),
        Minimal(R"(, "startSleepTime": "yesterday")"),
        Minimal(R"(, "skillStartCoolTime": ["2026/02/30 08:00:00"])"),
        Minimal(R"(, "goldBuffPrevTime": 0)"),
        Minimal(R"(, "saveTime": "soon")"),
        Minimal(R"(, "cash": 1e999)"),
        Minimal(R"(, "later": )" + deep),
        Minimal(R"(, "note": ")" + std::string(2 << 20, 'x') + R"(")"),
    };
    for (const std::string& text : refused) EXPECT_FALSE(CloudParserData::Read(text)) << text.substr(0, 80);
}

TEST(CloudParserDataTest, AnIntegerBeyondThe32BitRangeIsBroughtIntoItAndAnEmptyDateTakesItsDefault) {
    // 1e12 is a whole number and is cut to 2147483647, whereas 1.5 is refused above.
    EXPECT_EQ(CloudParserData::Read(Minimal(R"(, "mana": 1e12)"))->mana, INT_MAX);
    EXPECT_TRUE(CloudParserData::Read(Minimal(R"(, "saveTime": "", "goldBuffPrevTime": "", "startSleepTime": "")")));
}
