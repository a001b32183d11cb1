#pragma once

#include "platform/clock/date_time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/base_ui.h"

/// Many taps' money at once, and half a minute of automatic taps.
enum class eSKILL { skill0, skill1 };

struct SkillInfo {
    /// The level of Pellwick's that it comes with.
    int unlockLevel;
    /// Taps at once, or taps a second: at level 1, and for each further level.
    int startStat;
    int statAddValue;
    const char* unlockTerm;
    const char* rewardTerm;
    const char* descriptionTerm;
};

/// The row of the beggar tab that levels and uses one skill. Level 0 is locked.
class Skill : public BaseUI {
public:
    explicit Skill(eSKILL skillType) : skillType(skillType) {}

    Image* image_skill = nullptr;
    Image* image_profile = nullptr;
    Node* image_lock = nullptr;
    Text* txt_level = nullptr;
    Text* txt_cost = nullptr;
    Text* txt_reward = nullptr;
    Text* txt_description = nullptr;
    /// Each of them buys a level.
    std::vector<Button*> levelUpButtons;
    Button* btn_doSkill = nullptr;
    /// The cover of the use button, which holds the next two.
    Node* image_cool = nullptr;
    Image* image_fill = nullptr;
    Text* txt_coolTime = nullptr;
    Node* skillEfect = nullptr;
    /// In the first skill's effect: what it has paid.
    Text* txt_effectReward = nullptr;

    const SkillInfo& Info() const;
    void Init() override;
    void SetText() override;
    void SetButton() override;
    void Unlock();
    void CheckCanLevelUp();
    bool IsAvailableToUpgrade() const;

private:
    int& Level() const;
    int GetCost() const { return Level(); }
    int CalculateStat() const;
    void LevelUp();

    void DoSkill();
    Routine ShowEffect0();
    Routine ShowEffect1();
    static Routine AutoTab(int tapsPerSecond);

    DateTime& CoolTimeStart() const;
    std::chrono::milliseconds RemainCoolTime() const;
    Routine WaitingCoolTime();

    eSKILL skillType;
    bool onSkillCool = false;
};

Skill& BuildSkill(Node& list, Node& skillEfectParent, eSKILL type);
