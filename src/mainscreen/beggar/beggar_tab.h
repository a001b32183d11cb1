#pragma once

#include "mainscreen/main_tab.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// The row that levels Pellwick, with the panel that sums up the player's income.
class BtnBeggar : public BaseUI {
public:
    Image* image_btn = nullptr;
    Button* image_buy = nullptr;
    Text* txt_level = nullptr;
    Text* txt_cost = nullptr;
    Text* txt_rewardCashPerTab = nullptr;
    Text* txt_currentCashPerTab = nullptr;
    Text* txt_changeCashPerTab = nullptr;
    Text* txt_changeCashPerSeconds = nullptr;
    Text* txt_cashPerTabBuff = nullptr;
    Text* txt_cashPerSecondsBuff = nullptr;
    Text* txt_LogoutBuff = nullptr;
    Text* txt_feverTime = nullptr;
    Text* txt_tabBoostTime = nullptr;
    Text* txt_secondBoostTime = nullptr;

    void SetText() override;
    void SetButton() override;
    void CheckCanLevelUp();
    static bool IsAvailableToUpgrade();

private:
    void LevelUp();
    void SetInfoText();
};

class SceneMain_Beggar : public MainTab {
public:
    BtnBeggar* beggar = nullptr;

    void SetText() override;
    void SetButton() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;
};

SceneMain_Beggar& BuildBeggarTab(Node& menuParent);
