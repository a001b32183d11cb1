#pragma once

#include "core/records/data_alba_dance.h"
#include "mainscreen/dance/dance_window.h"
#include "mainscreen/main_tab.h"

class SceneMain_DanceSkin;

/// The three dances of one part-timer, or of the kid.
class Alba_dance : public BaseUI {
public:
    static constexpr int DANCE_COUNT = 3;

    Alba_dance(SceneMain_DanceSkin& tab, int index) : tab(tab), m_ThisAlbaNum(index) {}

    struct Card {
        Button* preview = nullptr;
        Button* buy = nullptr;
        Button* apply = nullptr;
        Node* inUse = nullptr;
        Node* lock = nullptr;
    };
    /// By dance number.
    std::array<Card, DANCE_COUNT> cards;

    static std::string GetNameOfBoughtDance(int index, int num);
    void Init() override { Refresh(); }
    void SetButton() override;

private:
    void Refresh();
    void ShowPreview(int num, DanceWindow::Grant onBought = nullptr);
    void BuyDance(int num, bool gold);
    void ApplyDance(int num);

    SceneMain_DanceSkin& tab;
    int m_ThisAlbaNum;
};

/// The group dance. Owning it raises the fever's multiplier; applying it has the part-timers dance it in a fever.
class Alba_GroupDance : public BaseUI {
public:
    DanceWindow* window = nullptr;
    Button* btn_Preview = nullptr;
    Button* btn_Buy = nullptr;
    Button* btn_Apply = nullptr;
    Button* btn_CancelApplied = nullptr;
    Node* img_Lock = nullptr;

    void Init() override { Refresh(); }
    void SetButton() override;

private:
    void Refresh();
    void Buy(bool gold);
    void Apply(bool applied);
};

class SceneMain_DanceSkin : public MainTab {
public:
    static constexpr ManaPrice SKIN_MANA{50};
    static constexpr ManaPrice SKIN_GOLD_MANA{5, true};
    static constexpr ManaPrice GROUP_MANA{500};
    static constexpr ManaPrice GROUP_GOLD_MANA{50, true};

    /// One for each dancer, and the group dance's last.
    std::vector<BaseUI*> rows;
    DanceWindow* dancePreviewPopup = nullptr;
    Alba_dance_preview* alba_dance_preview = nullptr;

    void Init() override;
    void SetButton() override;
};

SceneMain_DanceSkin& BuildDanceTab(Node& menuParent);
/// Gives the tab its window.
void BuildSkinWindow(SceneMain_DanceSkin& tab, Node& overlays);
DanceWindow& BuildGroupDanceWindow(Node& overlays);
/// A part-timer who performs the group dance.
void BuildGroupDancer(Node& parent, int index, Vec2 at, float scale);
