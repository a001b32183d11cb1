/*
 * Builds one skill's row, its lock and its full effect scene, and hands the changing parts to the
 * Skill component. The row comes from the general BuildUpgradeRow; BuildRow maps its parts to the
 * skill's fields and adjusts their places. The effect hangs under a separate parent and stays
 * hidden until the skill is used.
 */
#include "mainscreen/skills/skill.h"
#include "mainscreen/stage/shower.h"
#include "mainscreen/upgrade_row.h"

namespace {

const kit::Box STAGE = kit::Band(theme::TOP_BAR_BOTTOM, theme::MENU_TOP);

void BuildCoinStorm(Skill& skill, Node& effect) {
    kit::Group(effect, "flash", STAGE).Add<Wash>(theme::CREAM);
    BuildShower(effect, "coins", {STAGE.at, STAGE.size, {theme::CASH}, 44, 54, 760});
    kit::Picture(effect, "bolt", {.at = {10, 200}, .size = {200, 400}, .art = "show/skills#bolt"});
    kit::Picture(effect, "cloudLeft", {.at = {-230, 462}, .size = {360, 190}, .art = "show/skills#cloud"});
    kit::Picture(effect, "cloudRight", {.at = {230, 462}, .size = {360, 190}, .art = "show/skills#cloud"});
    kit::Picture(effect, "cloud", {.at = {0, 420}, .size = {400, 210}, .art = "show/skills#happyCloud"});

    Node& plate = kit::Panel(effect, "image_moneyThunder",
                             {.at = {0, 214}, .size = {600, 104}, .color = theme::GOLD, .radius = 52})
                      .GetNode();
    kit::Panel(plate, "inset", {.size = {586, 90}, .color = theme::PLUM, .radius = 45});
    // Only the first skill gets this label. ShowEffect0 writes the sum into it, and for the other
    // skill the pointer stays null.
    skill.txt_effectReward = &kit::Label(plate, "txt_reward", {.size = {530, 80}, .fontSize = 56});
    effect.Add<Animator>("show#coinStorm");
}

void BuildDrumroll(Node& effect) {
    BuildShower(effect, "coins", {STAGE.at, STAGE.size, {theme::CASH, "show/party#glint"}, 18, 38, -300});
    constexpr Vec2 HANDS[] = {{-270, 60}, {160, 250}, {-60, 290}, {280, 40}, {-180, 230}, {120, 50}};
    // std::ssize gives a signed count, which matches the int index.
    for (int i = 0; i < std::ssize(HANDS); ++i) {
        Node& spot = kit::Group(effect, "spot", {.at = HANDS[i]});
        spot.scale = {1.2f, 1.2f};
        kit::Picture(spot, "ripple", {.at = {0, -62}, .size = {120, 60}, .art = "show/skills#ripple"});
        kit::Picture(spot, "hand", {.size = {96, 124}, .art = "show/skills#hand"});
        // Six hands share three motions, so hands 0 and 3 move alike, as do 1 and 4, and 2 and 5.
        spot.Add<Animator>(Indexed("show#drumroll", i % 3));
    }
}

void BuildUseButton(Skill& skill, Node& head) {
    skill.btn_doSkill =
        &kit::Button(head, "btn_doSkill", {.at = {70, -18}, .size = {96, 70}, .term = "SkillUse", .fontSize = 26});
    const auto cool = kit::Cover(skill.btn_doSkill->GetNode(), "image_cool", {}, 24);
    cool.node.Get<Image>()->color = theme::INK;
    // Skill::WaitingCoolTime shows and hides this cover; the bar and the time are its children and
    // go with it.
    skill.image_cool = &cool.node;
    skill.image_fill = &kit::Panel(cool.node, "image_fill", {.at = {0, -19}, .size = {72, 10}, .color = theme::MINT});
    skill.txt_coolTime = &cool.text;
    // The general cover's own text is reused for the countdown, renamed and moved up to make room
    // for the bar below.
    cool.text.GetNode().name = "txt_coolTime";
    cool.text.GetNode().position.y = 7;
}

void BuildRow(Skill& skill, const UpgradeRow& parts) {
    // The row's background is what CheckCanLevelUp tints, so the whole row shows whether a level
    // can be bought.
    skill.image_skill = &parts.background;
    skill.image_profile = &parts.portrait;
    skill.txt_level = &parts.level;
    skill.txt_reward = &parts.reward;
    skill.txt_description = &parts.current;
    skill.txt_cost = &parts.cost;
    // The row gets a Button of its own beside the buy button, and Skill::SetButton gives both the
    // same LevelUp handler.
    skill.levelUpButtons = {&parts.node.Add<Button>(), &parts.buy};

    parts.current.GetNode().position = {-101, -18};
    parts.current.GetNode().size = {238, 70};
    parts.cost.GetNode().position.x = 30;
    parts.cost.GetNode().size = {64, 40};
    parts.cost.GetNode().scale = {1.3f, 1.3f};
    kit::Picture(*parts.buy.face, "currency", {.at = {-32, 16}, .size = {38, 38}, .art = theme::MANA});
    BuildUseButton(skill, parts.head);
}

}  // namespace

Skill& BuildSkill(Node& list, Node& skillEfectParent, eSKILL type) {
    const int number = static_cast<int>(type);
    const std::string name = Tr("SkillName", number);
    const UpgradeRow parts = BuildUpgradeRow(list, Indexed("btn_skill", number),
                                             {.portrait = Indexed("show/skills#", number),
                                              .title = name,
                                              .currentName = "txt_description",
                                              .rewardName = "txt_reward",
                                              .currentWraps = true});
    // Created before BuildRow, which fills its fields, and with its type, which Info() needs for
    // the unlock level below.
    auto& skill = parts.node.Add<Skill>(type);
    BuildRow(skill, parts);

    const auto lock = kit::Cover(parts.node, "image_lock", theme::LOCK, 26);
    // The cover's text starts with the skill's name, followed by the level that unlocks it, for
    // example 200 for the first skill.
    lock.text.Set(name + "\n" + Replace(Tr("SkillUnlocksAt"), "{}", std::to_string(skill.Info().unlockLevel)));
    lock.node.Get<Image>()->color = theme::PLUM;
    // Every row starts locked on screen; Skill::Unlock hides the cover once the record or
    // Pellwick's level allows it.
    lock.node.Show();
    skill.image_lock = &lock.node;

    skill.skillEfect = &kit::Group(skillEfectParent, Indexed("skillEfect", number), {.shown = false});
    // Both builders need the group made just above, as they hang their pictures in it.
    type == eSKILL::skill0 ? BuildCoinStorm(skill, *skill.skillEfect) : BuildDrumroll(*skill.skillEfect);
    return skill;
}
