/*
 * Builds the quest panel, with one visible row for each goal and a hidden last row without one.
 * The helpers store the widgets in the Quest and hook animations to its two events: onChecked
 * restyles the claim button, and onClaimed plays the medal and the celebration. The rows show no
 * state until CheckQuest runs.
 */
#include "collections/quests/quest.h"
#include "collections/quests/quest_goals.h"
#include "core/data_mgr.h"
#include "ui/kit/kit.h"
#include "ui/party_popper.h"

namespace {

constexpr float ROW_HEIGHT = 164;
// Equal to the width of a medal, so the medals stand edge to edge; medal 2 starts 112 units along.
constexpr float MEDAL_PITCH = 56;

void BuildMedals(Quest& quest, Node& row) {
    Node& rewardParent = kit::Group(row, "rewardParent", {.at = {-176, -46}});
    for (int i = 0; i < Quest::MEDAL_COUNT; ++i) {
        quest.rewardArr[i] = &kit::Picture(rewardParent, Indexed("medal", i),
                                           {{i * MEDAL_PITCH, 0}, {56, 56}, Indexed("rewards/medals#", i)});
        auto& medal = quest.rewardArr[i]->GetNode().Add<Animator>("rewards#medal");
        // Every medal hears every claim and answers to its own stage alone. The index is captured
        // by value because the loop variable is gone by the time the event is raised.
        quest.onClaimed.Add(medal, [&medal, i](int stage) {
            if (stage == i) medal.SetTrigger("Award");
        });
    }
}

void BuildClaimButton(Quest& quest, Node& row) {
    auto& button = kit::Button(row, "btn_get", {.at = {212, 1}, .size = {248, 140}});
    Node& face = *button.face;
    quest.btn_get = &button;
    quest.txt_reward = &kit::Label(face, "txt_reward", {.size = {238, 124}, .fontSize = 26, .tagZoom = 1.5f});

    // The icons stand before the two amounts, which the verb follows in every language but English.
    const bool verbFirst = DataMgr::GetLanguage() == DataMgr::OTHER_LANGUAGE;
    // These places fit the spaces and line break in RewardText, so the two have to change
    // together. The second icon is 24 to the right and 36 down from the first: {-22, -38} with the
    // verb first, {-36, 0} otherwise.
    const Vec2 first = verbFirst ? Vec2{-46, -2} : Vec2{-60, 36};
    quest.image_icon = &kit::Picture(face, "image_icon", {first, {34, 34}, theme::MANA});
    quest.image_goldManaIcon =
        &kit::Picture(face, "image_goldManaIcon", {first + Vec2{24, -36}, {34, 34}, theme::GOLD_MANA});

    auto& nudge = button.GetNode().Add<Animator>("rewards#claimButton");
    // Runs at the end of SetState, when myState is already new. The three states map to dark,
    // primary and premium, and the nudge is on just while a reward waits.
    quest.onChecked.Add(nudge, [&quest, &nudge] {
        const bool waiting = quest.myState == Quest::State::inProgress;
        const bool claimable = quest.myState == Quest::State::claimable;
        kit::SetTone(*quest.btn_get, waiting ? Tone::Dark : claimable ? Tone::Primary : Tone::Premium);
        quest.txt_reward->SetColor(waiting ? theme::WHITE : theme::INK);
        nudge.SetBool("Due", claimable);
    });
}

// The index is the quest's number, the node's name and the picture's number at once.
Quest& BuildRow(Node& list, int index) {
    const auto row = kit::Row(list, std::to_string(index), ROW_HEIGHT);
    auto& quest = row.node.Add<Quest>(index);
    quest.background = &row.background;
    kit::Portrait(row.node, "image_profile", {{-276, 18}, {116, 108}, Indexed("rewards/quests#", index)});
    quest.gauge = &kit::Gauge(row.node, "gauge", {{-276, -56}, {116, 24}}, theme::MINT);
    quest.txt_name = &kit::Label(
        row.node, "txt_name",
        {.at = {-59, 32}, .size = {290, 84}, .fontSize = 26, .color = theme::INK, .align = Align::Left, .wrap = true});
    BuildMedals(quest, row.node);
    BuildClaimButton(quest, row.node);
    quest.onClaimed.Add(quest, [](int) { Celebrate(); });
    return quest;
}

}  // namespace

QuestController& BuildQuestPanel(Node& parent) {
    // The outer node starts hidden while the page inside is shown, so showing the outer one is
    // enough to open the panel.
    Node& node = kit::Group(parent, "quest", {.shown = false});
    auto& panel = node.Add<QuestController>();
    Node& page = kit::Page(node, "page", theme::TOP_BAR_BOTTOM);
    page.Show();
    panel._titleBar = &kit::TitleBar(node, "titleBar", theme::TOP_BAR_BOTTOM);
    panel._iconImg = "rewards/medals#2";

    Node& list = kit::List(page, "scroll", {.size = page.size});
    const int shownRows = static_cast<int>(QuestGoals().size());
    for (int i = 0; i < shownRows; ++i) panel.questArr[i] = &BuildRow(list, i);
    kit::PlaceRows(list);
    // Added after the rows are placed, so it takes no room in the list. Its widgets stay null,
    // which is why drawing and button code must test HasGoal first. With 8 goals it is
    // questArr[8], so the array needs one place more than there are goals.
    panel.questArr[shownRows] = &list.AddChild(std::to_string(shownRows), false).Add<Quest>(shownRows);
    return panel;
}
