/*
 * Runs the quest rows: it compares a measured value with the current stage's target, draws the
 * result and pays the reward. CheckGetReward works out the state, ConvertText stores it in
 * myState, and SetState colours the row from it and raises onChecked. GetReward relies on that
 * stored state, moves on one stage and draws the row again. QuestController passes checks and
 * clicks to the rows that have a goal.
 */
#include "collections/quests/quest.h"

#include "collections/quests/quest_goals.h"
#include "core/config.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/bottom_bar.h"
#include "ui/title_bar.h"
#include "ui/ui_mgr.h"

namespace {

/// The spaces leave room for the two icons.
std::string RewardText(int mana) {
    const std::string amounts = Indexed("<size=20>  ", mana) + Tr("Cnt") + " + \n     1" + Tr("Cnt");
    // With the verb first, it stays outside the size tag; with the verb last, the tag closes after
    // it. The 1 in the text is the gold mana that GetReward adds.
    const bool verbFirst = DataMgr::GetLanguage() == DataMgr::OTHER_LANGUAGE;
    return (verbFirst ? Tr("Get") + amounts : amounts + Tr("Get")) + "</size>";
}

}  // namespace

bool Quest::HasGoal() const {
    return myIndex < std::ssize(QuestGoals());
}

int Quest::StageCount() const {
    return HasGoal() ? static_cast<int>(QuestGoals()[myIndex].targets.size()) : MEDAL_COUNT;
}

// The goal is tested first because StageCount gives a row without one the number of medals. The
// stage test then keeps currentLevel inside the targets.
bool Quest::IsClaimable() const {
    if (!HasGoal() || currentLevel >= StageCount()) return false;
    const QuestGoal& goal = QuestGoals()[myIndex];
    return goal.measure(currentLevel) >= goal.targets[currentLevel];
}

// Needs a row with a goal, since the goal is looked up without a check; CheckQuest filters for
// that.
void Quest::CheckGetReward() {
    if (currentLevel >= StageCount()) return QuestComplete();
    const QuestGoal& goal = QuestGoals()[myIndex];
    const bool check = IsClaimable();
    ConvertText(check ? State::claimable : State::inProgress, goal.TargetText(currentLevel));
    txt_reward->Set(check ? RewardText(MANA_GOAL_CNT[currentLevel]) : goal.ProgressText(currentLevel));
    // A level of 350 against a target of 400 fills 0.875 of the gauge, and 450 is held at 1.
    gauge->fill = static_cast<float>(std::clamp(goal.measure(currentLevel) / goal.targets[currentLevel], 0.0, 1.0));
    SetState();
}

void Quest::GetReward() {
    if (myState != State::claimable) return;
    // The stage moves on before the payment because paying saves the game. The other way round,
    // that save would hold the reward with the stage still unclaimed.
    const int stage = currentLevel++;
    DataMgr::Instance().AddManaAndGoldmana(MANA_GOAL_CNT[stage], 1);
    // Draws the row for the next stage, which may be claimable at once if its target is already
    // met.
    CheckGetReward();
    UIMgr::Instance().bottomBar->SetActiveQuestText();
    onClaimed(stage);
}

void Quest::ConvertText(State state, const std::string& value) {
    myState = state;
    txt_name->Set(Replace(Tr("Quest", myIndex), "{}", value));
}

void Quest::QuestComplete() {
    ConvertText(State::completed, "");
    txt_reward->Set(Tr("Completed"));
    gauge->fill = 1;
    SetState();
}

// Reads myState, so ConvertText has to run first. The listeners of onChecked read it too, and are
// called last.
void Quest::SetState() {
    const bool claimable = myState == State::claimable;
    image_icon->GetNode().SetShown(claimable);
    image_goldManaIcon->GetNode().SetShown(claimable);
    background->color = claimable ? Config::COLOR_ORANGE : Config::COLOR_WHITE;
    SetMedalColor();
    onChecked();
}

void Quest::SetMedalColor() {
    // A currentLevel of 2 lights medals 0 and 1 and leaves the others grey and faint.
    for (int i = 0; i < MEDAL_COUNT; ++i) {
        rewardArr[i]->color = i < currentLevel ? Config::COLOR_NONALPHA : Config::COLOR_GRAY;
    }
}

void QuestController::SetButton() {
    for (Quest* quest : questArr) {
        if (quest->HasGoal()) quest->btn_get->onClick.Add(*quest, [quest] { quest->GetReward(); });
    }
}

void QuestController::CheckQuest() {
    for (Quest* quest : questArr) {
        if (quest->HasGoal()) quest->CheckGetReward();
    }
}

bool QuestController::AllCheck() const {
    return std::ranges::any_of(questArr, &Quest::IsClaimable);
}

void QuestController::SetTitle() {
    _titleBar->SetAndActiveTitleBar("Quest", _iconImg);
}

void QuestController::OnHide() {
    UIMgr::Instance().bottomBar->SetActiveQuestText();
}
