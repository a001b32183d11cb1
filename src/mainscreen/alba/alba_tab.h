/*
 * Declares the part-timer tab and its rows, which hold pointers to widgets that the layout code
 * fills in. Building comes first, then Init ties each row to its part-timer, and only after that
 * can texts, colours and presses work.
 */
#pragma once

#include "mainscreen/main_tab.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class Alba;
class SceneMain_Alba;

/// The row that hires and levels one part-timer.
class BtnAlba : public BaseUI {
public:
    BtnAlba(SceneMain_Alba& tab, int number) : tab(tab), number(number) {}

    Image* image_btn = nullptr;
    Button* image_buy = nullptr;
    Button* btn_Hide = nullptr;
    Node* image_lock = nullptr;
    Text* txt_level = nullptr;
    Text* txt_cost = nullptr;
    Text* txt_rewardCashPerSeconds = nullptr;
    Text* txt_currentCashPerSeconds = nullptr;
    Text* txt_buff = nullptr;
    Text* txt_hide = nullptr;
    Text* txt_lock = nullptr;

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void CheckCanLevelUp();
    bool IsAvailableToUpgrade() const;
    void OnPressHideButton();

private:
    void OnPressLevelUpButton();
    void UnLock();

    // Lets a row unlock the next one and recolour the whole tab after a purchase.
    SceneMain_Alba& tab;
    int number;
    // Null until Init looks it up by number; SetText and the press handlers use it without a test.
    Alba* alba = nullptr;
};

class SceneMain_Alba : public MainTab {
public:
    std::vector<BtnAlba*> btn_albaArr;

    void Init() override;
    void SetButton() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;
    /// Refreshes that row, if there is one.
    void TextUpdate(int i);
};

SceneMain_Alba& BuildAlbaTab(Node& menuParent);
