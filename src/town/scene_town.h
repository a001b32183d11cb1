#pragma once

#include <array>
#include <optional>

#include "platform/base/singleton.h"
#include "town/town_menu.h"
#include "ui/base_ui.h"

class Button;
class TownPanel;
class Image;
class ScrollView;
class SceneTown_Sleep;
class Text;
class TitleBar;
class UIMgr;

/// The town: a map of buildings, each visited once a town day, on a clock that moves with the visits and stops for the
/// night at 22:00. It is opened on the popup stack, and each building's panel is pushed above it.
class SceneTown : public BaseUI, public Singleton<SceneTown> {
public:
    static constexpr int ADD_TIME_VALUE = 2;
    /// With the town VIP pass.
    static constexpr int ADD_TIME_VALUE_HALF = 1;
    static constexpr int MORNING_HOUR = 8;
    static constexpr int NIGHT_HOUR = 22;
    static constexpr double DONATE_UNLOCK_COST = 1'000'000;

    /// The map, with the buildings and the animals.
    Node* main = nullptr;
    /// Where the buildings' panels lie.
    Node* menuParent = nullptr;
    /// By building; null until its panel is built.
    std::array<TownPanel*, TOWN_MENU_COUNT> menuArr{};
    /// By building: its picture on the map, which is its button once it has a panel.
    std::array<Node*, TOWN_MENU_COUNT> btn_mainArr{};
    /// The building chosen last on the map.
    eTOWN_MENU currentEnterMenu = eTOWN_MENU::house;

    ScrollView* menuScroll = nullptr;
    Node* titleBar = nullptr;
    TitleBar* menuTitleBar = nullptr;
    Node* _bottomBtns = nullptr;
    Button* btn_goSceneMain = nullptr;
    Button* btn_nextDay = nullptr;
    Text* txt_townTotalDay = nullptr;
    Text* txt_mana = nullptr;
    Text* txt_goldMana = nullptr;
    Image* image_titleBarIcon = nullptr;
    SceneTown_Sleep* menuSleep = nullptr;

    /// Gives a building its panel, and its picture on the map a button that leads there.
    void SetPanel(eTOWN_MENU menu, TownPanel& panel);
    TownPanel* Panel(eTOWN_MENU menu) const { return menuArr[static_cast<int>(menu)]; }

    void Init() override;
    void SetText() override;
    /// The mana and gold mana on the title bar.
    void SetPurse();
    void SetButton() override;

    /// Opens a building.
    void ChangeMenu(eTOWN_MENU menu);
    /// Shows the map again.
    void ChangeMenu();
    /// For every building panel as it is hidden.
    void GoMain();
    void CheckSleep();
    void SetActiveMenuDone(eTOWN_MENU menu);
    /// Of every building but the house.
    void ResetAllMenuDone();
    void OnClickBuilding(eTOWN_MENU menu);

    void OnShow() override;
    void OnHide() override;

private:
    /// The entry story drawn for a building at its door, shown if the player goes in.
    struct Welcome {
        eTOWN_MENU menu;
        /// Its number, or none.
        std::optional<int> story;
    };

    template <class Step>
    void ForEachPanel(Step step);
    void SetChangeMain();
    void SetChangeMenu(eTOWN_MENU menu, bool scrollActive);
    void EnterBuilding(eTOWN_MENU menu);
    void AddTownTime();
    /// Whether the building's entry story shows, and which.
    void DrawWelcome(eTOWN_MENU menu);
    /// Has the pictures made of the building and of the page it opens on, its story's or its own.
    void PrepareWelcome(eTOWN_MENU menu);
    void ShowTownEnterEvent(eTOWN_MENU menu);
    void UnlockDonate();
    void OnClickNextDay();
    void ResetDay();
    void GoSceneMain();
    void TintBuilding(eTOWN_MENU menu);
    /// The donation hall stands shut on the map until it has been opened.
    void ShowDonatePicture();

    std::optional<Welcome> welcome;
};

SceneTown& BuildSceneTown(Node& parent, Node& overlays);
/// Draws the buildings and the animals on the map.
void BuildTownMap(SceneTown& town, Node& map);
