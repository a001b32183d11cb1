/*
 * Drives the house panel: its widgets show the house and mall records, and clicks change those
 * records. A tab click reaches OnPage, which refreshes the opened page and then the point texts
 * through SetText. Spending moves points from extraPoint into one of three stats, and a reset
 * makes them spare again for one mana. Wallpaper ownership and choice share one array of the house
 * record, while the outfit in use is kept in the mall record. The tabs are hooked up in SetButton,
 * so a tab click before it refreshes nothing.
 */
#include "town/house/scene_town_house.h"

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "town/house/beggar_item.h"
#include "town/mall/scene_town_mall.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/tab_btns.h"

namespace {

/// By wallpaper; the first is the street that every game starts on.
constexpr const char* WALLPAPERS[SceneTown_House::WALL_MAX] = {
    "street",   "beach",  "park",     "snow", "night_market", "harbour",    "blossom", "autumn",  "desert", "subway",
    "mountain", "rain",   "rooftop",  "farm", "library",      "concert",    "moon",    "reef",    "castle", "funfair",
    "station",  "bamboo", "ice_rink", "camp", "gallery",      "greenhouse", "airport", "stadium", "jungle", "palace"};

// Ties a stat's texts to its field through a member pointer, so that StatText and AddBuffPoint
// work on the same number without a branch for each stat.
struct Stat {
    const char* label;
    const char* effect;
    int DataHouse::*points;
};
// The order is fixed: SetText and SetButton refer to the rows as 0, 1 and 2, and pressButtonIndex
// holds such a row number.
constexpr Stat STATS[] = {
    {"BossBeggarPower:", "(BossBeggarPowerEffect)", &DataHouse::tabBuffPoint},
    {"AlbaProtector:", "(AlbaProtectorEffect)", &DataHouse::secondsBuffPoint},
    {"BeggingGodGift:", "(BeggingGodGiftEffect)", &DataHouse::rewardBuffPoint},
};

DataHouse& House() {
    return DataMgr::Instance().town.dataHouse;
}

std::string StatText(const Stat& stat) {
    const std::string points = std::to_string(House().*stat.points);
    return Tr(stat.label) + "<color=green>" + points + "</color>\n<color=yellow>" +
           Replace(Tr(stat.effect), "{}", points) + "</color>";
}

std::string Tally(std::string_view term, int count, int of) {
    return "<size=28>" + Tr(term) + " <color=yellow>" + std::to_string(count) + "</color>/" + std::to_string(of) +
           Tr("Cnt") + "</size>";
}

}  // namespace

Sprite SceneTown_House::wallSpriteArr(int i) {
    return std::string("backdrops/") + WALLPAPERS[i];
}

void SceneTown_House::Init() {
    for (int i = 0; i < DataHouse::BEGGAR_ITEM_MAX; ++i) beggarItemArr[i]->Init(i);
    for (int i = 0; i < WALL_MAX; ++i) {
        wallArr[i].image_icon->sprite = wallSpriteArr(i);
        wallArr[i].txt_name->Set(Tr("BG", i));
    }
    CheckWallList();
    // Still -1 when no entry of the record is marked as in use. SelectWall then writes that mark
    // for the first wallpaper, so later calls of CheckWallList count it as owned.
    if (currentWallIndex == -1) {
        wallArr[0].button->GetNode().Show();
        SelectWall(0);
    }
    ShowStatList();
}

void SceneTown_House::SetText() {
    const DataHouse& house = House();
    txt_extraPoint->Set(Tr("RemainingPoints:") + std::to_string(house.extraPoint));
    std::string total = Tr("(TotalPoints)");
    // The same sum that ResetPoint hands back, so {1} is what the player has to spend after a
    // reset.
    total = Replace(total, "{1}", std::to_string(house.GetTotalBuffPoint() + DataHouse::START_POINTS));
    total = Replace(total, "{2}", std::to_string(DataHouse::START_POINTS));
    total = Replace(total, "{3}", std::to_string(house.GetTotalItemPointCount()));
    total = Replace(total, "{4}", std::to_string(DataMgr::Instance().town.dataDonate.point));
    txt_extraPointInfo->Set("<size=22>" + total + "</size>");
    txt_tabBuffPoint->Set(StatText(STATS[0]));
    txt_secondsBuffPoint->Set(StatText(STATS[1]));
    txt_rewardBuffPoint->Set(StatText(STATS[2]));
}

void SceneTown_House::SetButton() {
    BindPointButtons(btn_tabBuffPointArray, 0);
    BindPointButtons(btn_secondsBuffPointArray, 1);
    BindPointButtons(btn_rewardBuffPointArray, 2);
    btn_resetPoint->onClick.Add(*this, [this] { ResetPoint(); });
    tabs->onSelect.Add(*this, [this](int page) { OnPage(page); });
    for (int i = 0; i < WALL_MAX; ++i) wallArr[i].button->onClick.Add(*this, [this, i] { SelectWall(i); });
    for (int j = 0; j < CLOTH_CHOICES; ++j) clothArr[j].button->onClick.Add(*this, [this, j] { SelectCloth(j); });
}

void SceneTown_House::BindPointButtons(const std::array<Button*, POINT_BUTTONS>& buttons, int stat) {
    for (int k = 0; k < POINT_BUTTONS; ++k) {
        // The stat and the button number are captured by value, since both change or end with the
        // loops. The stat has to be stored before AddBuffPoint runs, which reads it from
        // pressButtonIndex.
        buttons[k]->onClick.Add(*this, [this, stat, k] {
            pressButtonIndex = stat;
            AddBuffPoint(k);
        });
    }
}

void SceneTown_House::OnShow() {
    ShowStatList();
}

void SceneTown_House::ShowStatList() {
    tabs->OnClickTabBtn(STAT);
}

void SceneTown_House::ShowItemList() {
    tabs->OnClickTabBtn(ITEM);
}

void SceneTown_House::ShowWallList() {
    tabs->OnClickTabBtn(WALL);
}

void SceneTown_House::ShowClothList() {
    tabs->OnClickTabBtn(CLOTH);
}

void SceneTown_House::OnPage(int page) {
    const DataHouse& house = House();
    switch (page) {
        case STAT:
            txt_info->Set(Tr("StatPointInfo"));
            // The mall's -1, his own clothes, becomes outfit 0, and id 4 becomes outfit 5. It is
            // set on this page alone, so a choice made on the clothes page reaches him when the
            // player comes back here.
            pellwick->SetInt("outfit", DataMgr::Instance().town.dataMall.selectedId + 1);
            break;
        case ITEM:
            // Counts copies, not kinds: the limit is the number of items times the cap of each.
            txt_info->Set("<size=22>" + Tr("Items:") + "<color=yellow>" + std::to_string(house.GetTotalItemCount()) +
                          "</color>/" + std::to_string(DataHouse::BEGGAR_ITEM_MAX * DataHouse::MAX_ITEM_COUNT) +
                          Tr("Cnt") + " (" + std::to_string(house.GetTotalItemPointCount()) + "P)</size>");
            break;
        case WALL:
            // Must come before the tally, which shows the wallNum counted here.
            CheckWallList();
            txt_info->Set(Tally("Backgrounds:", wallNum, WALL_MAX));
            break;
        case CLOTH:
            InitSelectCloth();
            CheckClothList();
            txt_info->Set(Tally("Clothes:", static_cast<int>(DataMgr::Instance().town.dataMall.Arr.size()),
                                SceneTown_Mall::CLOTH_LENGTH));
            break;
        default: break;
    }
    SetText();
}

void SceneTown_House::AddBuffPoint(int buttonIndex) {
    DataHouse& house = House();
    // The last button takes whatever is spare, and an unknown button takes 0.
    const int n = buttonIndex == 0 ? 1 : buttonIndex == 1 ? 100 : buttonIndex == 2 ? house.extraPoint : 0;
    // All or nothing: with 70 spare points, the +100 button spends none. With none spare, the last
    // button passes this check but moves 0 points.
    if (house.extraPoint < n) return;
    house.extraPoint -= n;
    house.*STATS[pressButtonIndex].points += n;
    SetText();
    DataMgr::Instance().SetTotalBuff();
}

// Works out the spare points from the total instead of adding the stats back to them, so the
// result does not depend on how they were split. The stats are then set to zero, or the same
// points would count twice.
void SceneTown_House::ResetPoint() {
    auto& data = DataMgr::Instance();
    DataHouse& house = House();
    // Tested before the mana, so that a reset with nothing to return costs nothing and gets its
    // own message.
    if (house.tabBuffPoint == 0 && house.secondsBuffPoint == 0 && house.rewardBuffPoint == 0) {
        return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("NoPointsToInit"));
    }
    if (data.mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    // Returned before the mana is taken, whose save then holds both.
    house.extraPoint = house.GetTotalBuffPoint() + DataHouse::START_POINTS;
    house.tabBuffPoint = house.secondsBuffPoint = house.rewardBuffPoint = 0;
    data.SetTotalBuff();
    data.SubtractMana(1);
    SetText();
}

// Rebuilds the wall page from the record, where 0 is not owned, 1 is owned and 2 is owned and in
// use. The count starts again from zero, so the method can run each time the page opens.
void SceneTown_House::CheckWallList() {
    wallNum = 0;
    for (int i = 0; i < WALL_MAX; ++i) {
        const int owned = House().isWallArr[i];
        if (owned == 0) continue;
        ++wallNum;
        wallArr[i].button->GetNode().Show();
        // If two entries hold 2, say 3 and 7, selecting 7 sets 3 back to 1, so the last one wins
        // and a single mark remains.
        if (owned == 2) SelectWall(i);
    }
    // After the loop, since the grid is laid out from the tiles that are shown by then.
    PlaceHouseChoices(*wallArr[0].button->GetNode().Parent());
}

// The old choice is cleared before the new one is marked. In the other order, choosing the
// wallpaper already in use would leave it at 1 with its mark hidden.
void SceneTown_House::SelectWall(int wallIndex) {
    auto& walls = House().isWallArr;
    // There is no old choice to clear on the first call, when the index is -1.
    if (currentWallIndex >= 0) {
        wallArr[currentWallIndex].image_select->Hide();
        walls[currentWallIndex] = 1;
    }
    wallArr[wallIndex].image_select->Show();
    walls[wallIndex] = 2;
    currentWallIndex = wallIndex;
    // His room has the wallpaper on its wall too, rather than a fixed picture of the house.
    image_bg->sprite = SceneMain::Instance().bg->sprite = wallSpriteArr(wallIndex);
}

void SceneTown_House::InitSelectCloth() {
    for (HouseChoice& choice : clothArr) choice.image_select->Hide();
    const DataMall& mall = DataMgr::Instance().town.dataMall;
    if (mall.selectedId == -1) return clothArr[0].image_select->Show();
    // A tile stands for a position in the mall's list, not for an outfit id, and tile 0 is taken
    // by his own clothes. With the list {4, 1} and id 1 selected, k is 1 and tile 2 gets the mark.
    for (int k = 0; k < std::ssize(mall.Arr); ++k) {
        if (mall.Arr[k] == mall.selectedId) clothArr[k + 1].image_select->Show();
    }
}

void SceneTown_House::CheckClothList() {
    const DataMall& mall = DataMgr::Instance().town.dataMall;
    clothArr[0].txt_name->Set(Tr("Basic"));
    clothArr[0].image_icon->sprite = SceneTown_Mall::spriteIconArr(0);
    clothArr[0].button->GetNode().Show();
    // Needs a list of at most CLOTH_CHOICES - 1 outfits, that is 10, as each takes one tile after
    // the first.
    for (int a = 1; a <= std::ssize(mall.Arr); ++a) {
        const int id = mall.Arr[a - 1];
        clothArr[a].txt_name->Set(Tr("Cloth", id));
        // Icons go by id, shifted by one because icon 0 is his own clothes: id 4 in the first
        // place of the list sits on tile 1 with icon 5.
        clothArr[a].image_icon->sprite = SceneTown_Mall::spriteIconArr(id + 1);
        clothArr[a].button->GetNode().Show();
    }
    PlaceHouseChoices(*clothArr[0].button->GetNode().Parent());
}

void SceneTown_House::SelectCloth(int index) {
    for (HouseChoice& choice : clothArr) choice.image_select->Hide();
    clothArr[index].image_select->Show();
    DataMall& mall = DataMgr::Instance().town.dataMall;
    // The reverse of InitSelectCloth: with the list {4, 1}, tile 2 reads position 1 and stores id
    // 1.
    mall.selectedId = index == 0 ? -1 : mall.Arr[index - 1];
}
