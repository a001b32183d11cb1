#pragma once

#include <array>

#include "core/records/data_quest.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class TitleBar;

/// One row of the quest panel: a ladder of targets, each of which pays once and earns a medal.
/// The last row has no goal. It is never shown, and only keeps its stored stage.
class Quest : public Component {
public:
    enum class State { inProgress, claimable, completed };

    /// By stage; every stage pays one gold mana as well.
    static constexpr std::array MANA_GOAL_CNT{2, 4, 6, 8, 10};
    static constexpr int MEDAL_COUNT = MANA_GOAL_CNT.size();

    explicit Quest(int myIndex) : myIndex(myIndex) {}

    /// The stages that have been claimed.
    int currentLevel = 0;
    /// As the row shows it, which is as of the last `CheckGetReward`.
    State myState = State::inProgress;

    Image* background = nullptr;
    Button* btn_get = nullptr;
    std::array<Image*, MEDAL_COUNT> rewardArr{};
    Image* image_icon = nullptr;
    Image* image_goldManaIcon = nullptr;
    Image* gauge = nullptr;
    Text* txt_name = nullptr;
    Text* txt_reward = nullptr;
    /// Raised whenever the row has been drawn anew.
    Event<> onChecked;
    /// Raised with the stage that has just been claimed.
    Event<int> onClaimed;

    bool HasGoal() const;
    int StageCount() const;
    /// By the game's state at this moment.
    bool IsClaimable() const;
    void CheckGetReward();
    /// Claims the current stage, if the row offers it.
    void GetReward();

private:
    void ConvertText(State state, const std::string& value);
    void QuestComplete();
    void SetState();
    void SetMedalColor();

    int myIndex;
};

/// The quest panel, which the bottom bar opens.
class QuestController : public Component {
public:
    Sprite _iconImg;
    TitleBar* _titleBar = nullptr;
    std::array<Quest*, DataQuest::QUEST_COUNT> questArr{};

    void SetButton();
    void CheckQuest();
    /// Whether any reward can be claimed.
    bool AllCheck() const;
    void SetTitle();

    void OnHide() override;
};

QuestController& BuildQuestPanel(Node& parent);
