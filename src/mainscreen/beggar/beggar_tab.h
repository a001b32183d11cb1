#pragma once

#include "core/records/data_beggar.h"
#include "mainscreen/main_tab.h"
#include "mainscreen/skills/skill.h"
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
    std::array<Skill*, DataBeggar::SKILL_MAX_NUM> skillArr{};

    void Init() override;
    void SetText() override;
    void SetButton() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;
    /// Unlocks and announces the skill that comes with this level of Pellwick's, if one does.
    void UnlockSkillAt(int level);
};

/// The skills' effects go in `skillEfectParent`.
SceneMain_Beggar& BuildBeggarTab(Node& menuParent, Node& skillEfectParent);
