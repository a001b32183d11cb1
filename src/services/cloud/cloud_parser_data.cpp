/*
 * Turns a CloudParserData into JSON text and back. One list of fields, VisitFields, drives both
 * directions: writing walks it to append members, and reading walks the same list to look up each
 * key, so a field added there is both saved and loaded. The ToJson and FromJson overloads are
 * chosen by each field's type and recurse through lists and nested records. Reading fills a local
 * record and hands it over only once the size, the syntax, the two required keys, the types and
 * the dates have passed, so a caller gets a complete record or nothing.
 */
#include "services/cloud/cloud_parser_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "platform/clock/date_time.h"
#include "platform/json/json.h"

namespace {

/// A snapshot is about ten kilobytes; a hundred times that is no snapshot.
constexpr size_t MAX_TEXT_SIZE = 1 << 20;

/// `Data` is the record `Record`, or a read-only one.
template <class Data, class Record>
concept RecordOf = std::is_same_v<std::remove_const_t<Data>, Record>;

/// Calls `visit(key, field)` for every field, in the order of the text.
template <RecordOf<CloudParserData> Data, class Visit>
void VisitFields(Data& d, Visit&& visit) {
    // These strings are the stored format, not mere labels. Renaming one makes texts already
    // written lose that value without any error, because a key that is not found leaves the field
    // at its default. Odd spellings such as "attendence" must therefore stay.
    visit("cash", d.cash);
    visit("mana", d.mana);
    visit("goldmana", d.goldmana);
    visit("isFirstCloudSaveAfterGoldManaAdd", d.isFirstCloudSaveAfterGoldManaAdd);
    visit("winPoint", d.winPoint);
    visit("losePoint", d.losePoint);
    visit("drawPoint", d.drawPoint);
    visit("isUnlockCartoonListArr", d.isUnlockCartoonListArr);
    visit("introActive", d.introActive);
    visit("beggarLevel", d.beggarLevel);
    visit("albaLevelArr", d.albaLevelArr);
    visit("wealthListArr", d.wealthListArr);
    visit("companyArr", d.companyArr);
    visit("companyCostArr", d.companyCostArr);
    visit("investLevelArr", d.investLevelArr);
    visit("countryArr", d.countryArr);
    visit("countryTotalTax", d.countryTotalTax);
    visit("isGoFacebook", d.isGoFacebook);
    visit("isInviteFriends", d.isInviteFriends);
    visit("isGoDunmere1", d.isGoDunmere1);
    visit("isGoDunmere3", d.isGoDunmere3);
    visit("isGoTallowen", d.isGoTallowen);
    visit("isGoTwitter", d.isGoTwitter);
    visit("isGoYoutube", d.isGoYoutube);
    visit("isGoEvaluation", d.isGoEvaluation);
    visit("isGetHappyGift", d.isGetHappyGift);
    visit("townTotalDay", d.townTotalDay);
    visit("townCurrentDay", d.townCurrentDay);
    visit("townCurrentTime", d.townCurrentTime);
    visit("cafeRepeatNum", d.cafeRepeatNum);
    visit("martialGymAttendNum", d.martialGymAttendNum);
    visit("martialBelt", d.martialBelt);
    visit("isMenuLockArr", d.isMenuLockArr);
    visit("isMenuDoneArr", d.isMenuDoneArr);
    visit("extraPoint", d.extraPoint);
    visit("tabBuffPoint", d.tabBuffPoint);
    visit("secondsBuffPoint", d.secondsBuffPoint);
    visit("rewardBuffPoint", d.rewardBuffPoint);
    visit("beggarItemArr", d.beggarItemArr);
    visit("isWallArr", d.isWallArr);
    visit("isSoldOut", d.isSoldOut);
    visit("donateArr", d.donateArr);
    visit("buyFood", d.buyFood);
    visit("donateFreeLevel", d.donateFreeLevel);
    visit("donatePoint", d.donatePoint);
    visit("totalDeposit", d.totalDeposit);
    visit("interestRate", d.interestRate);
    visit("bankArr", d.bankArr);
    visit("enterBankCount", d.enterBankCount);
    visit("leagueOverwatchLegendBestScore", d.leagueOverwatchLegendBestScore);
    visit("findCoinBestScore", d.findCoinBestScore);
    visit("findCostBestTime", d.findCostBestTime);
    visit("matchGameBestTime", d.matchGameBestTime);
    visit("startSleepTime", d.startSleepTime);
    visit("skillLevel", d.skillLevel);
    visit("skillStartCoolTime", d.skillStartCoolTime);
    visit("questLevel", d.questLevel);
    visit("parkGameBestScore", d.parkGameBestScore);
    visit("cashPerTabLevel", d.cashPerTabLevel);
    visit("cashPerSecondsLevel", d.cashPerSecondsLevel);
    visit("attendanceRecordImpossible", d.attendanceRecordImpossible);
    visit("attendanceDay", d.attendanceDay);
    visit("saveTime", d.saveTime);
    visit("moreGames", d.moreGames);
    visit("attendence", d.attendence);
    visit("autotouch", d.autotouch);
    visit("townvip", d.townvip);
    visit("noads", d.noads);
    visit("adRandomManaCooltime", d.adRandomManaCooltime);
    visit("noadsCooltimes", d.noadsCooltimes);
    visit("stateArr", d.stateArr);
    visit("selectClothID", d.selectClothID);
    visit("plantOpenArr", d.plantOpenArr);
    visit("plantCurrentTimeArr", d.plantCurrentTimeArr);
    visit("firstInFarm", d.firstInFarm);
    visit("adAutoTouchTime", d.adAutoTouchTime);
    visit("goldBuffTime", d.goldBuffTime);
    visit("goldBuffAdCnt", d.goldBuffAdCnt);
    visit("goldBuffPrevTime", d.goldBuffPrevTime);
    visit("isAutoTouchOn", d.isAutoTouchOn);
    visit("startTime", d.startTime);
    visit("dollArr", d.dollArr);
    visit("FishesCount", d.FishesCount);
    visit("MadeFoodCount", d.MadeFoodCount);
    visit("d_CheckItBuyDance1", d.d_CheckItBuyDance1);
    visit("d_CheckItBuyDance2", d.d_CheckItBuyDance2);
    visit("d_CheckItUsedDance", d.d_CheckItUsedDance);
    visit("isBuyAllDance", d.isBuyAllDance);
    visit("d_TotalPlay", d.d_TotalPlay);
    visit("d_MultiWin", d.d_MultiWin);
    visit("d_MultiLose", d.d_MultiLose);
    visit("d_SingleBestScore", d.d_SingleBestScore);
    visit("d_DeviceLanguage", d.d_DeviceLanguage);
    visit("d_DeviceLanguageisDefault", d.d_DeviceLanguageisDefault);
    visit("d_CheckAlbaGroupDanceBought", d.d_CheckAlbaGroupDanceBought);
    visit("d_CheckAlbaGroupDanceApply", d.d_CheckAlbaGroupDanceApply);
    visit("CarStateArr", d.CarStateArr);
    visit("ParkingScore", d.ParkingScore);
    visit("ParkingRemainTime", d.ParkingRemainTime);
    visit("lastPlayTime", d.lastPlayTime);
    visit("LocationStateArr", d.LocationStateArr);
    visit("LocationScore", d.LocationScore);
    visit("DrivingRemainTime", d.DrivingRemainTime);
    visit("LastPlayTimeDriving", d.LastPlayTimeDriving);
}

// Nested records have their own field lists, and the concept on Data picks the right one for both
// the const record being written and the mutable one being read.
template <RecordOf<IsUnlockCartoonList> Data, class Visit>
void VisitFields(Data& list, Visit&& visit) {
    visit("isUnlockCartoonArr", list.isUnlockCartoonArr);
}

template <RecordOf<WealthList> Data, class Visit>
void VisitFields(Data& list, Visit&& visit) {
    visit("wealthArr", list.wealthArr);
    visit("wealthCostArr", list.wealthCostArr);
}

// Writing.

Json ToJson(bool flag) {
    return flag;
}
Json ToJson(int number) {
    return number;
}
Json ToJson(double number) {
    return number;
}
// Needed as an overload of its own: a float would otherwise match the Record template exactly,
// which beats a conversion to double, and no field list exists for a float.
Json ToJson(float number) {
    return double(number);
}
Json ToJson(const std::string& text) {
    return text;
}
// Keeps an absent text apart from an empty one: the first is written as null, the second as an
// empty string.
Json ToJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}
// Declared ahead because the list overload calls it for lists of records. Those record types live
// in the global namespace, so lookup by argument would not find a later declaration in this
// unnamed one.
template <class Record>
Json ToJson(const Record& record);
template <class T>
Json ToJson(const std::vector<T>& list) {
    Json::Array items;
    // The conversion to T matters for std::vector<bool>, whose elements may be proxy objects. A
    // proxy would match the Record template instead of the bool overload.
    for (const auto& item : list) items.push_back(ToJson(T(item)));
    return items;
}
template <class Record>
Json ToJson(const Record& record) {
    Json::Object members;
    // Members are appended as they are visited, which gives the text the order of the field list.
    // A WealthList holding {1, 0} and {5, 10} becomes an object with wealthArr [1, 0] followed by
    // wealthCostArr [5, 10].
    VisitFields(record, [&](const char* key, const auto& field) { members.emplace_back(key, ToJson(field)); });
    return members;
}

// Reading: false for a value of another type.

bool FromJson(const Json& json, bool& flag) {
    // The target is overwritten even when the type is wrong, as in several overloads below, so a
    // record is usable only if the result is true.
    flag = json.Bool();
    return json.IsBool();
}
bool FromJson(const Json& json, double& number) {
    number = json.Number();
    return json.IsNumber() && std::isfinite(number);
}
bool FromJson(const Json& json, float& number) {
    double wide = 0;
    if (!FromJson(json, wide)) return false;
    // Converting a double beyond the range of float is undefined, so it is clamped first: 1e300
    // becomes FLT_MAX.
    number = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
    return true;
}
/// A whole number, brought into the range of an int.
bool FromJson(const Json& json, int& number) {
    double wide = 0;
    // Judged on the double, before any narrowing: 3.0 is taken as 3, while 3.5 is refused, and
    // with it the whole text.
    if (!FromJson(json, wide) || wide != std::trunc(wide)) return false;
    number = json.Int();
    return true;
}
bool FromJson(const Json& json, std::string& text) {
    text = json.String();
    return json.IsString();
}
/// Null is the absent text, as the writer writes it.
bool FromJson(const Json& json, std::optional<std::string>& text) {
    if (json.IsNull()) {
        text.reset();
        return true;
    }
    // The optional must hold a string before it is dereferenced for the string overload to fill.
    text.emplace();
    return FromJson(json, *text);
}
template <class Record>
bool FromJson(const Json& json, Record& record);
template <class T>
bool FromJson(const Json& json, std::vector<T>& list) {
    if (!json.IsArray()) return false;
    list.clear();
    for (const Json& item : json.Items()) {
        // Read into a local first, because the elements of std::vector<bool> cannot be bound to
        // the bool& that the overload takes. One unfit item refuses the whole list; an empty array
        // gives an empty list.
        T value{};
        if (!FromJson(item, value)) return false;
        list.push_back(value);
    }
    return true;
}
/// Keys that the record lacks are ignored; where a key comes twice, the last counts.
template <class Record>
bool FromJson(const Json& json, Record& record) {
    if (!json.IsObject()) return false;
    // The keys and pointers refer into the parsed JSON, so this index is valid only while that
    // stays alive and unchanged.
    std::unordered_map<std::string_view, const Json*> members;
    for (const auto& [key, value] : json.Members()) members[key] = &value;
    bool sound = true;
    VisitFields(record, [&](const char* key, auto& field) {
        const auto found = members.find(key);
        // A key that is not found is no failure and leaves the field as it was. After the first
        // unfit value the remaining fields are no longer read, since the record is lost anyway.
        if (found != members.end()) sound = sound && FromJson(*found->second, field);
    });
    return sound;
}

bool IsDate(const std::string& text) {
    return ParseDate(text).has_value();
}

/// A load takes a default for a date that is absent or empty.
bool IsDateOrNone(const std::optional<std::string>& text) {
    return !text || text->empty() || IsDate(*text);
}

/// The dates that a load reads; those it carries only are left as they are.
bool DatesAreSound(const CloudParserData& data) {
    // Every entry of skillStartCoolTime must itself be a date, without the allowance for empty
    // text that the three others have; a list with no entries passes.
    return IsDateOrNone(data.startSleepTime) && std::ranges::all_of(data.skillStartCoolTime, IsDate) &&
           IsDateOrNone(data.saveTime) && IsDateOrNone(data.goldBuffPrevTime);
}

}  // namespace

// Writes whatever the fields hold; the checks on dates are made only when reading.
std::string CloudParserData::ToText() const {
    return ToJson(*this).Write();
}

std::optional<CloudParserData> CloudParserData::Read(std::string_view text) {
    // Tested before parsing, so that an oversized text costs no work. Exactly 1048576 bytes still
    // pass.
    if (text.size() > MAX_TEXT_SIZE) return std::nullopt;
    const std::optional<Json> json = Json::Parse(text);
    // FromJson accepts missing keys, so without this test even an empty object would read as a
    // valid record of defaults, and applying it would replace the player's progress with zeros.
    if (!json || (*json)["cash"].IsNull() || (*json)["beggarLevel"].IsNull()) return std::nullopt;
    CloudParserData data;
    // The order matters: the dates can be tested only once the fields have been filled.
    if (!FromJson(*json, data) || !DatesAreSound(data)) return std::nullopt;
    return data;
}
