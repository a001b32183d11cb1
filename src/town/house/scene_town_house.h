#pragma once

#include <array>

#include "core/records/data_town_buildings.h"
#include "platform/base/singleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/town_panel.h"

class Animator;
class BeggarItem;
class TabBtns;

/// One choice of the wall and clothes pages: a picture, a name and the mark of the one in use.
struct HouseChoice {
    Button* button = nullptr;
    Image* image_icon = nullptr;
    Text* txt_name = nullptr;
    Node* image_select = nullptr;
};

/// The player's house: stat points to spend, the collected items, the backdrop of the main screen and Pellwick's
/// outfit. Entering it costs no town time.
class SceneTown_House : public TownPanel, public Singleton<SceneTown_House> {
public:
    enum Page { STAT, ITEM, WALL, CLOTH };
    static constexpr int WALL_MAX = DataHouse::WALL_MAX;
    /// His own clothes, then one for each outfit of the mall.
    static constexpr int CLOTH_CHOICES = 11;
    /// One point, a hundred, and all that are spare.
    static constexpr int POINT_BUTTONS = 3;

    int currentWallIndex = -1;
    /// 0 tap, 1 per second, 2 reward.
    int pressButtonIndex = 0;
    int wallNum = 0;

    /// The wall of his room, with the wallpaper in use.
    Image* image_bg = nullptr;
    /// He stands in his room in the outfit he wears.
    Animator* pellwick = nullptr;
    Text* txt_info = nullptr;
    Text* txt_extraPoint = nullptr;
    Text* txt_extraPointInfo = nullptr;
    Text* txt_tabBuffPoint = nullptr;
    Text* txt_secondsBuffPoint = nullptr;
    Text* txt_rewardBuffPoint = nullptr;
    std::array<Button*, POINT_BUTTONS> btn_tabBuffPointArray{};
    std::array<Button*, POINT_BUTTONS> btn_secondsBuffPointArray{};
    std::array<Button*, POINT_BUTTONS> btn_rewardBuffPointArray{};
    Button* btn_resetPoint = nullptr;
    TabBtns* tabs = nullptr;
    Node* beggarItemParent = nullptr;
    std::array<BeggarItem*, DataHouse::BEGGAR_ITEM_MAX> beggarItemArr{};
    std::array<HouseChoice, WALL_MAX> wallArr{};
    std::array<HouseChoice, CLOTH_CHOICES> clothArr{};

    static Sprite wallSpriteArr(int i);

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void OnShow() override;

    void ShowStatList();
    void ShowItemList();
    void ShowWallList();
    void ShowClothList();
    void AddBuffPoint(int buttonIndex);
    void ResetPoint();
    void CheckWallList();
    void SelectWall(int wallIndex);
    void InitSelectCloth();
    void CheckClothList();
    void SelectCloth(int index);

private:
    void OnPage(int page);
    void BindPointButtons(const std::array<Button*, POINT_BUTTONS>& buttons, int stat);
};

/// Lines up the shown tiles of a page of the house.
void PlaceHouseChoices(Node& grid);

SceneTown_House& BuildHouse(Node& menuParent);
