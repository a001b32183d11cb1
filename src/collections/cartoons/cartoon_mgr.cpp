/*
 * Reads the story files once, on construction, and keeps for each kind a row of flags that tell
 * what the player has unlocked. The flag rows take their lengths from the loaded stories, or from
 * fixed counts for the cards, so the files have to be read before `Init` runs. A viewer fetches a
 * story with `Cartoon`, marks it with `Unlock`, and turns the picture names in its pages into
 * sprites with `GetSprite`.
 */
#include "collections/cartoons/cartoon_mgr.h"

#include "collections/cartoons/town_cartoon.h"

#include "core/records/data_company.h"
#include "core/records/data_country.h"
#include "core/records/data_wealth.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/json/json.h"

namespace {

// One entry for each kind before `country`. A kind left out would have no stories and no flags,
// and the first index asked of it would throw.
constexpr std::pair<eCARTOON, const char*> FILES[] = {
    {eCARTOON::alba, "alba"},
    {eCARTOON::wealth, "wealth"},
    {eCARTOON::townEventTodayAcademy, "events_academy"},
    {eCARTOON::townEventTodayLottery, "events_lottery"},
    {eCARTOON::townEventFortune, "events_fortune"},
    {eCARTOON::townEventBank, "events_bank"},
    {eCARTOON::townEventPcCafe, "events_pc_cafe"},
    {eCARTOON::townEventPark, "events_park"},
    {eCARTOON::townEventAirport, "events_airport"},
    {eCARTOON::townEventSuperMarket, "events_supermarket"},
    {eCARTOON::townEventCafe, "events_cafe"},
    {eCARTOON::townEventTheater, "events_theater"},
    {eCARTOON::townEventHosptial, "events_hospital"},
    {eCARTOON::townEventMartialGym, "events_gym"},
    {eCARTOON::townEventLibrary, "events_library"},
    {eCARTOON::townDonate, "donations"},
    {eCARTOON::townEnter, "venues"},
    {eCARTOON::townTodayAcademyExecute, "lessons"},
    {eCARTOON::townEventBankDeposit, "deposits"},
    {eCARTOON::townEventBankThief, "thief"},
    {eCARTOON::intro, "intro"},
};

/// The kinds of wealth before it have stories.
constexpr int ISLANDS = static_cast<int>(eWEALTH::island);

// Cards have no story list to count. Without an entry here a card's row of flags would stay empty.
constexpr std::pair<eCARTOON, int> CARD_COUNTS[] = {
    {eCARTOON::country, DataCountry::COUNTRY_MAX_NUM},
    {eCARTOON::company, DataCompany::WEALTH_COMPANY_MAX_NUM},
    {eCARTOON::island, DataWealth::WEALTH_MAX_NUM[ISLANDS]},
};

// The first words a page's picture name may have besides "wealth". Each is also the name of a
// picture file under cartoon/, so spelling and case must match it.
constexpr std::string_view CATEGORIES[] = {"intro", "donate", "town",   "food", "etc",
                                           "wall",  "subBG",  "beggar", "alba", "albaBG"};

AllCartoon ReadCartoons(const std::string& path) {
    AllCartoon all;
    const Json file = Json::Load(path);
    for (const Json& entry : file["cartoonList"].Items()) {
        // The reference holds for this pass only, since the next `emplace_back` may move the list.
        CartoonData& cartoon = all.cartoonList.emplace_back(CartoonData{entry["cartoonName"].String()});
        for (const Json& page : entry["pageList"].Items()) {
            cartoon.pageList.push_back({page["characterName"].String(), page["spriteCharacter"].String(),
                                        page["isLeft"].Bool(), page["spriteBG"].String(), page["dialog"].String()});
        }
        // The viewers read page 0 without a test, and the popup clamps to the last page, so a
        // story must have at least one.
        if (cartoon.pageList.empty()) throw FatalError(path + ": " + cartoon.cartoonName + " has no page");
    }
    return all;
}

}  // namespace

CartoonMgr::CartoonMgr() {
    for (const auto& [kind, name] : FILES) {
        cartoonDataFileArr[static_cast<int>(kind)] = ReadCartoons(AssetPath("data/cartoons/") + name + ".json");
    }
    Init();
}

// `assign` overwrites old values as well as setting the length, so a later call locks everything
// again.
void CartoonMgr::Init() {
    for (int kind = 0; kind < std::ssize(cartoonDataFileArr); ++kind) {
        isUnlockCartoonArr[kind].assign(cartoonDataFileArr[kind].cartoonList.size(), false);
    }
    for (const auto& [kind, count] : CARD_COUNTS) isUnlockCartoonArr[static_cast<int>(kind)].assign(count, false);
}

// Throws for a card kind, which lies past the end of the array, and for an index beyond the list.
// The viewers keep the address of the result while they turn pages, so the lists must not change
// after loading.
const CartoonData& CartoonMgr::Cartoon(eCARTOON kind, int index) const {
    return cartoonDataFileArr.at(static_cast<int>(kind)).cartoonList.at(index);
}

// Counts loaded stories where `Count` counts flags. After `Init` the two agree for kinds with a
// file; for a card kind this one throws.
int CartoonMgr::CartoonCount(eCARTOON kind) const {
    return static_cast<int>(cartoonDataFileArr.at(static_cast<int>(kind)).cartoonList.size());
}

void CartoonMgr::CloseTownCartoon() const {
    townCartoon->GetNode().Hide();
}

bool CartoonMgr::Unlock(eCARTOON kind, int index) {
    std::vector<bool>& flags = isUnlockCartoonArr[static_cast<int>(kind)];
    const bool wasLocked = !flags.at(index);
    // The index was checked by `at` in the line above, which throws before anything is changed.
    flags[index] = true;
    return wasLocked;
}

void CartoonMgr::DebugAllCardOpen() {
    for (auto& flags : isUnlockCartoonArr) flags.assign(flags.size(), true);
}

Sprite CartoonMgr::GetSprite(std::string_view spriteName) {
    const auto parts = Split(spriteName, '_');
    // A last part that is no number becomes -1, so that one test turns away both it and a negative
    // number.
    const int number = ParseInt(parts.back()).value_or(-1);
    if (parts.size() < 2 || number < 0) return {};
    // A name of two parts, such as "wealth_4", falls through to the list below, which lacks
    // "wealth", and so gets no picture.
    if (parts[0] == "wealth" && parts.size() == 3) {
        const int kind = ParseInt(parts[1]).value_or(-1);
        if (kind < 0 || kind >= ISLANDS) return {};
        return Indexed("market/wealth#", DataWealth::GlobalIndex(kind, number));
    }
    return std::ranges::count(CATEGORIES, parts[0]) ? Indexed("cartoon/" + parts[0] + '#', number) : Sprite();
}

Sprite CartoonMgr::GetSprite(std::string_view type, int index) {
    if (type == "Beggar") return Indexed("cartoon/beggar#", index);
    if (type == "Country") return Indexed("cards/country#", index);
    if (type == "Company") return Indexed("cards/company#", index);
    if (type == "Island") return Indexed("cards/island#", index);
    return {};
}
