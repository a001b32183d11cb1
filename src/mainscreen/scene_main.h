#pragma once

#include <array>

#include "mainscreen/main_tab.h"
#include "platform/base/singleton.h"
#include "platform/draw/sprite.h"

class Actor;
class Beggar;
class CharacterDialog;
class Fever;
class Image;
class Kids;
class SceneMain_Background;
class SceneMain_QuickItem;
class Text;
class TitleBar;
class UIMgr;

enum class eMENU { beggar, alba, wealth, item, company, country, town, canPower, doll, danceskin, main };

/// How a menu presents itself on its button and its title bar.
struct MenuInfo {
    const char* name;
    const char* term;
    const char* icon;
    /// It leaves the stage in view.
    bool small = false;
};
const MenuInfo& InfoOf(eMENU menu);

/// The main screen: the stage on which the player taps, and the menu below it.
/// The main panel is shown exactly when no tab is open.
class SceneMain : public Component, public Singleton<SceneMain> {
public:
    /// By `eMENU`, without the main panel. The town is never a tab, so its entry is null.
    std::array<MainTab*, static_cast<int>(eMENU::main)> menuArr{};
    Node* mainMenu = nullptr;
    TitleBar* _titleBarSmall = nullptr;
    TitleBar* _titleBarBig = nullptr;
    SceneMain_QuickItem* quickItem = nullptr;
    Node* buffBarParent = nullptr;
    SceneMain_Background* background = nullptr;

    Beggar* beggar = nullptr;
    /// The backdrop, chosen in the house.
    Image* bg = nullptr;
    Node* albaParent = nullptr;
    Kids* kids = nullptr;
    CharacterDialog* characterDialog = nullptr;
    Fever* fever = nullptr;
    /// On the town's button: its icon, by day or night, and the night's countdown.
    Image* image_townIcon = nullptr;
    Text* txt_remainTime = nullptr;

    // A big boost sets both flags of its kind.
    bool onBoostCashPerTab = false;
    bool onBigBoostCashPerTab = false;
    bool onBoostCashPerSeconds = false;
    bool onBigBoostCashPerSeconds = false;
    /// Some boost is running.
    bool onItem = false;
    /// The automatic taps of the second skill are running.
    bool onSkill = false;

    MainTab*& Tab(eMENU menu) { return menuArr[static_cast<int>(menu)]; }
    /// A part-timer by number, or the kid after them.
    Actor& Dancer(int index) const;

    void Init();
    void SetText();
    void ChangeMenu(eMENU menu);
    /// Refused while a boost runs; says whether the town opened.
    bool OnClickTown();
    /// While a boost runs, says beside this picture that it must end first, and gives true. For what would end a
    /// boost before its time, such as leaving the main screen or building it anew.
    bool RefuseDuringBoost(Sprite picture) const;
    void SetBuffActive(int index, bool active) const { buffBarParent->Child(index).SetShown(active); }

    void OnShow() override;

private:
    void ForEachTab(void (BaseUI::*step)());
    void ShowMainPanel();
    void SetActiveTitleBar(eMENU menu);
    void CheckMark() { ForEachTab(&BaseUI::SetUpgradableMark); }
    Routine KeepCheckingMarks();
    static void Welcome();
};

SceneMain& BuildSceneMain(UIMgr& ui, Node& parent);
/// Gives every tab that the screen has a button, and its mark.
Node& BuildMainPanel(SceneMain& screen, Node& parent);
