/*
 * Drives the tab that levels Pellwick and his skills, and fills the panel of income figures. The
 * row keeps no figures of its own: it reads them from Pellwick and the state manager at each
 * refresh. A purchase goes from the cash check through Beggar::LevelUp, which calls back into
 * UnlockSkillAt, and ends with a refresh and a save.
 */
#include "mainscreen/beggar/beggar_tab.h"

#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/hold_to_repeat.h"
#include "ui/popups/popup.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;

Beggar& Pellwick() {
    return *DataMgr::Instance().main.dataBeggar.beggar;
}

}  // namespace

void BtnBeggar::SetText() {
    const Beggar& beggar = Pellwick();
    txt_level->Set(ConvertUnit::LevelText(beggar.level));
    txt_cost->Set(Tr("Cost") + "\n" + Money(beggar.currentCost));
    // Shows only what the next level adds: at level 99 that is GetCashPerTab(100), or 20, before
    // any buffs.
    txt_rewardCashPerTab->Set("+" + Money(Beggar::GetCashPerTab(beggar.level + 1)) + Tr("PerClick"));
    txt_currentCashPerTab->Set(Money(beggar.currentCashPerTab) + Tr("PerClick"));
    SetInfoText();
}

void BtnBeggar::SetInfoText() {
    const auto& data = DataMgr::Instance();
    // The plain figure stands on the left and the total from the state manager on the right.
    txt_changeCashPerTab->Set(Tr("MoneyPerClick") + Money(data.cashPerTab) + " > " + Money(data.GetTotalCashPerTab()));
    txt_changeCashPerSeconds->Set(Tr("MoneyPerSecond") + Money(data.cashPerSeconds) + " > " +
                                  Money(data.GetTotalCashPerSeconds()));
    txt_cashPerTabBuff->Set(Tr("ClickBuff") + NumberText(data.GetTabBuff()) + "%");
    txt_cashPerSecondsBuff->Set(Tr("PerSecondBuff2") + NumberText(data.GetSecondsBuff()) + "%");
    txt_LogoutBuff->Set(Tr("LogoutReward") + NumberText(data.GetRewardBuff()) + "%");

    const DataDoll& dolls = data.main.dataDoll;
    txt_feverTime->Set(Tr("FeverTime") + std::to_string(dolls.FeverSeconds()) + Tr("Sec"));
    txt_tabBoostTime->Set(Tr("TabBoostTime") + std::to_string(dolls.TabBoostSeconds()) + Tr("Sec"));
    txt_secondBoostTime->Set(Tr("SecondBoostTime") + std::to_string(dolls.SecondsBoostSeconds()) + Tr("Sec"));
}

void BtnBeggar::SetButton() {
    HoldToRepeat::Bind(*image_buy, *this, [this] { LevelUp(); });
}

// Refreshes the texts as well as the colour, so the income panel follows whenever the tab checks
// its buttons.
void BtnBeggar::CheckCanLevelUp() {
    image_btn->color = Config::RowColor(IsAvailableToUpgrade());
    SetText();
}

bool BtnBeggar::IsAvailableToUpgrade() {
    return DataMgr::Instance().cash >= Pellwick().currentCost;
}

void BtnBeggar::LevelUp() {
    // Beggar::LevelUp takes the price without looking at the cash, so the test belongs here.
    if (!IsAvailableToUpgrade()) return;
    Pellwick().LevelUp();
    CheckCanLevelUp();
    // Saved last, when both the level and the reduced cash are in place.
    DataMgr::Instance().SaveCashAndBeggar();
}

void SceneMain_Beggar::Init() {
    for (Skill* skill : skillArr) skill->Init();
}

void SceneMain_Beggar::SetText() {
    beggar->SetText();
    for (Skill* skill : skillArr) skill->SetText();
}

void SceneMain_Beggar::SetButton() {
    beggar->SetButton();
    for (Skill* skill : skillArr) skill->SetButton();
}

bool SceneMain_Beggar::IsAvailableToUpgrade() const {
    // Static, so the tab can ask about Pellwick without going through his row.
    return BtnBeggar::IsAvailableToUpgrade() || std::ranges::any_of(skillArr, &Skill::IsAvailableToUpgrade);
}

void SceneMain_Beggar::CheckButton() {
    beggar->CheckCanLevelUp();
    for (Skill* skill : skillArr) skill->CheckCanLevelUp();
}

void SceneMain_Beggar::UnlockSkillAt(int level) {
    for (Skill* skill : skillArr) {
        // An exact match, so this has to be called for each level reached; a level passed over
        // would leave its skill locked. Beggar::LevelUp meets this by rising one level per call.
        if (skill->Info().unlockLevel != level) continue;
        skill->Unlock();
        Popup::Instance().ShowDefaultPopup(skill->image_profile->sprite, Tr(skill->Info().unlockTerm));
    }
}
