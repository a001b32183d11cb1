/*
 * Runs the two skills: unlocking, levelling for mana, use and cooldown. Levels and cooldown starts
 * live in DataMgr's beggar record, so a row keeps little state of its own. DoSkill stamps the
 * start time and then launches separate routines for the cooldown, the effect and, for the second
 * skill, the automatic taps. SceneMain's onSkill links these: it keeps the taps going and bars the
 * shop's boosts until the effect clears it.
 */
#include "mainscreen/skills/skill.h"

#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"
#include "platform/lang/languages.h"
#include "ui/countdown.h"
#include "ui/kit/theme.h"
#include "ui/mana_price.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace {

// Indexed by eSKILL, so the rows must stay in the order of the enum.
constexpr SkillInfo SKILLS[DataBeggar::SKILL_MAX_NUM] = {
    {200, 100, 50, "GetSkill0", "Skill4BtnDes", "Skill4Info"},
    {250, 5, 2, "GetSkill1", "Skill5BtnDes", "Skill5Info"},
};
constexpr auto COOL_TIME = 600s;

DataBeggar& Record() {
    return DataMgr::Instance().main.dataBeggar;
}

}  // namespace

const SkillInfo& Skill::Info() const {
    return SKILLS[static_cast<int>(skillType)];
}

// A reference into the record: changing it changes the stored level directly.
int& Skill::Level() const {
    return Record().skillLevel[static_cast<int>(skillType)];
}

int Skill::CalculateStat() const {
    // The first skill gives 100 at level 1 and 100 + 50 * 2 = 200 at level 3. Level 0 is treated
    // as level 1, so a locked row already shows what it would start with.
    return Info().startStat + Info().statAddValue * std::max(Level() - 1, 0);
}

void Skill::Init() {
    if (Level() > 0 || Record().beggar->level >= Info().unlockLevel) Unlock();
    if (RemainCoolTime() > 1s) UIMgr::Instance().Start(WaitingCoolTime());
}

void Skill::Unlock() {
    // Keeps levels already bought, since Init also calls this for skills that were unlocked
    // before.
    Level() = std::max(Level(), 1);
    image_lock->Hide();
    CheckCanLevelUp();
}

void Skill::SetText() {
    txt_level->Set(ConvertUnit::LevelText(Level()));
    txt_cost->Set(std::to_string(GetCost()) + " " + Tr("Cnt"));
    txt_reward->Set(Tr(Info().rewardTerm));
    txt_description->Set(Replace(Tr(Info().descriptionTerm), "{}", std::to_string(CalculateStat())));
}

void Skill::SetButton() {
    for (Button* button : levelUpButtons) button->onClick.Add(*this, [this] { LevelUp(); });
    btn_doSkill->onClick.Add(*this, [this] { DoSkill(); });
}

void Skill::CheckCanLevelUp() {
    image_skill->color = Config::RowColor(IsAvailableToUpgrade());
    SetText();
}

bool Skill::IsAvailableToUpgrade() const {
    // The cost equals the level, so a locked skill would cost 0; the first test keeps it from
    // counting as affordable.
    return Level() > 0 && Level() < DataBeggar::SKILL_MAX_LEVEL && ManaPrice{GetCost()}.IsAffordable();
}

void Skill::LevelUp() {
    if (Level() == 0) return;
    if (Level() >= DataBeggar::SKILL_MAX_LEVEL) {
        return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("CantSkillLevelUp"));
    }
    // Fixed before the level rises: going from 3 to 4 costs 3, not 4.
    const ManaPrice price{GetCost()};
    if (!price.CheckBalance()) return;
    ++Level();
    price.Pay();
    CheckCanLevelUp();
}

void Skill::DoSkill() {
    if (onSkillCool || Level() == 0) return;
    if (SceneMain::Instance().onItem) {
        return Popup::Instance().ShowDefaultPopup(image_profile->sprite, "<size=50>" + Tr("UsingItemMsg") + "</size>");
    }
    // Must come before WaitingCoolTime, which works out the time left from this stamp.
    CoolTimeStart() = Clock::SteadyNow();
    UIMgr& ui = UIMgr::Instance();
    ui.Start(WaitingCoolTime());
    if (skillType == eSKILL::skill1) {
        // Set before AutoTab starts, because its loop ends as soon as this is false.
        SceneMain::Instance().onSkill = true;
        // Started ahead of the effect, the taps come first in the frame where it ends: the tap due then finds the
        // skill still on, and one more follows it.
        ui.Start(AutoTab(CalculateStat()));
    }
    ui.Start(skillType == eSKILL::skill0 ? ShowEffect0() : ShowEffect1());
    DataMgr::Instance().Save();
}

Routine Skill::ShowEffect0() {
    auto& data = DataMgr::Instance();
    const double reward = data.GetTotalCashPerTab() * CalculateStat();
    // Paid at once; the three seconds below only show the amount.
    data.AddCash(reward);
    txt_effectReward->Set("+" + ConvertUnit::SetUnitForCash(reward));
    skillEfect->Show();
    SoundMgr::Instance().PlaySkill(eSKILL_SOUND::skill0);
    co_await Wait(3s);
    skillEfect->Hide();
}

Routine Skill::ShowEffect1() {
    skillEfect->Show();
    SoundMgr::Instance().PlayEvent(eEVENT_SOUND::skill1);
    co_await Wait(30s);
    // Ends AutoTab and lets boosts be bought again.
    SceneMain::Instance().onSkill = false;
    SoundMgr::Instance().StopEvent();
    skillEfect->Hide();
    DataMgr::Instance().Save();
}

// A tap falls on a frame, but is due by the time since the first: rounding each wait up would lose taps.
Routine Skill::AutoTab(int tapsPerSecond) {
    Ticks elapsed{};
    for (int tap = 1; SceneMain::Instance().onSkill; ++tap) {
        // At 5 taps a second, tap 1 is due at 200 ms and tap 2 at 400 ms. Multiplying the elapsed
        // time avoids a rounded interval.
        for (; elapsed * tapsPerSecond < tap * 1s; elapsed += FRAME) co_await NextFrame();
        DataMgr::Instance().AddCashByAutoTab();
    }
}

DateTime& Skill::CoolTimeStart() const {
    return Record().skillStartCoolTime[static_cast<int>(skillType)];
}

std::chrono::milliseconds Skill::RemainCoolTime() const {
    return COOL_TIME - (Clock::SteadyNow() - CoolTimeStart());
}

Routine Skill::WaitingCoolTime() {
    onSkillCool = true;
    image_cool->Show();
    // Read from the clock on each pass, so late wake-ups don't add up. With 450 of 600 seconds
    // left, the bar is a quarter full.
    for (auto remain = RemainCoolTime(); remain > 0s; remain = RemainCoolTime()) {
        txt_coolTime->Set(MinutesText(static_cast<int>(remain / 1s)));
        image_fill->fill = static_cast<float>(1 - ToSeconds(remain) / ToSeconds(COOL_TIME));
        co_await Wait(500ms);
    }
    image_cool->Hide();
    onSkillCool = false;
}
