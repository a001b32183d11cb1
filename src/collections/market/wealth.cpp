/*
 * Holds the start prices of the wealth items, moves their prices and carries out purchases and
 * sales. Prices are looked up by global index, which runs through the kinds in order, with the
 * islands last. A purchase saves by itself, while a sale leaves saving to its caller.
 */
#include "collections/market/wealth.h"

#include "collections/can_power/can_power_tab.h"
#include "collections/cartoons/popup_cartoon.h"
#include "core/config.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/lang/languages.h"
#include "ui/popups/popup.h"

namespace {

// clang-format off
constexpr double START_COSTS[] = {
    // Collection
    1e7, 2e7, 3e7, 4e7, 5e7, 1e8, 2e8, 3e8, 4e8, 5e8,
    1e9, 2e9, 3e9, 4e9, 5e9, 1e10, 2e10, 3e10, 5e10, 1e11,
    // Real estate
    2e8, 5e8, 1e9, 1.5e9, 2e9, 3e9, 4e9, 5e9, 1e10, 2e10,
    3e10, 4e10, 5e10, 1e11, 2e11, 3e11, 4e11, 5e11, 1e12, 1e13,
    // Buildings
    6e11, 7e11, 8e11, 9e11, 1e12, 2e12, 3e12, 4e12, 5e12, 6e12,
    7e12, 8e12, 9e12, 1e13, 1.5e13, 2e13, 2.5e13, 3e13, 5e13, 1e14,
    // Islands
    4e15, 6e15, 8e15, 1e16, 2e16, 3e16, 4e16, 5e16, 1e17, 2e17,
};
// clang-format on
static_assert(std::ssize(START_COSTS) == DataWealth::GlobalIndex(DataWealth::WEALTH_CNT, 0));

/// By kind: the dearer it is, the more slowly it gains.
constexpr double TREND_SCALES[] = {6e-8, 1.5e-8, 7.5e-9, 3e-9};

constexpr int UNLOCKS_CAN_POWER =
    DataWealth::GlobalIndex(static_cast<int>(eWEALTH::realestate), SceneMain_CanPower::UNLOCKING_REAL_ESTATE);

/// The wallpapers that buying these items, by global index, brings to the house. No island reaches them.
constexpr std::pair<int, int> WALL_REWARDS[] = {{44, 18}, {49, 21}, {54, 26}, {59, 29}};

/// Gives the house a wallpaper that it does not have yet, and says so.
void GiveRewardWall(int wallIndex) {
    // A reference into the house's record, so the 1 set below is what the save in `BuyWealth`
    // stores. It also keeps an item that is sold and bought again from giving the wallpaper twice.
    int& wall = DataMgr::Instance().town.dataHouse.isWallArr[wallIndex];
    if (wall != 0) return;
    Popup::Instance().ShowDefaultPopup(InfoOf(eMENU::wealth).icon,
                                       Tr("BGRewardMsg") + "\n<color=yellow>" + Tr("BG", wallIndex) + "</color>");
    wall = 1;
}

}  // namespace

// `IsIsland` reads `wealthType`, which must therefore stay declared before `index`. The first
// island has the index 0, but its price of 4e15 is still found by its global index.
Wealth::Wealth(int type, int num)
    : TradedAsset(START_COSTS[DataWealth::GlobalIndex(type, num)], Config::COLOR_LEMON),
      wealthType(type),
      index(IsIsland() ? num : DataWealth::GlobalIndex(type, num)) {}

// An owned item keeps its loaded price, and the others go back to the start price.
void Wealth::Init() {
    if (!IsOwned()) currentCost = startCost;
}

void Wealth::AddCost(double Value) {
    // Both shares are taken of the start price, not the current one, so gains do not compound. A
    // start price of 1e9 with a `Value` of 1e-6 and a trend of 2e-6 gains 3000. The price cannot
    // end below the start price.
    currentCost = std::max(currentCost + (startCost * Value + startCost * increaseValue), startCost);
    if (GetNode().IsShown()) SetText();
}

void Wealth::ChangeIncreaseValue() {
    // Replaces the last trend. For equal draws, a collection item gains 20 times the share of an
    // island, 6e-8 against 3e-9.
    increaseValue = ProductOfThreeDraws(0, 20) * TREND_SCALES[wealthType];
}

void Wealth::BuyWealth() {
    if (!IsAvailableToUpgrade()) return;
    ShowStory();
    // The state has to be tested before `Acquire` changes it, so that the notice comes with the
    // first purchase only.
    if (index == UNLOCKS_CAN_POWER && state == NOT_BOUGHT) Popup::Instance().ShowTextPopup(Tr("CanPowerUnlocked"));
    for (const auto& [item, wall] : WALL_REWARDS) {
        if (index == item) GiveRewardWall(wall);
    }
    Acquire();
    SetText();
    SceneMain::Instance().SetText();
    DataMgr::Instance().Save();
}

void Wealth::ShowStory() const {
    PopupCartoon& viewer = *CartoonMgr::Instance().popupCartoon;
    if (IsIsland()) return viewer.ShowCartoon("Island", index);
    viewer.ShowCartoon(eCARTOON::wealth, index);
}

void Wealth::SellWealth() {
    // Makes it harmless to call this on items that are not owned, as selling a whole kind does.
    if (!IsOwned()) return;
    Release();
    SetText();
}
