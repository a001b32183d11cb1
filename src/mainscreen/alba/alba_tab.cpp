/*
 * Drives the rows that hire and level the part-timers. A press checks lock and cash, raises the
 * level, may open the next row, then refreshes the texts and colours and saves. Rows reach their
 * neighbours through the tab, whose list is indexed by part-timer number.
 */
#include "mainscreen/alba/alba_tab.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "collections/cartoons/popup_cartoon.h"
#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "ui/hold_to_repeat.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;
constexpr int LEVEL_THAT_UNLOCKS_NEXT = 10;

}  // namespace

void BtnAlba::Init() {
    alba = DataMgr::Instance().main.dataAlba.albaArr[number];
    SetText();
    if (alba->level != Alba::LOCKED) return;
    txt_lock->Set(Tr("Alba", number) + " " + Tr("Locked") + "\n" + Replace(Tr("ConLv10"), "@", Tr("Alba", number - 1)));
    image_lock->Show();
}

void BtnAlba::SetText() {
    // What the next level adds, not its full income: a part-timer going from 60 to 100 a second
    // shows +40.
    const double gain = std::ceil(alba->GetCashPerSeconds(alba->level + 1) - alba->currentCashPerSeconds);
    // LOCKED is -1, so it is raised to 0 for display.
    txt_level->Set(ConvertUnit::LevelText(std::max(alba->level, 0)));
    txt_cost->Set(Tr("Cost") + "\n<size=16>" + Money(alba->currentCost) + "</size>");
    txt_rewardCashPerSeconds->Set("+" + Money(gain) + Tr("PerSec"));
    txt_currentCashPerSeconds->Set(Money(alba->currentCashPerSeconds) + Tr("PerSec"));
    txt_buff->Set(Tr("ClickBuff") + NumberText(alba->currentTabBuff * 100) + Tr("PerSecondBuff") +
                  NumberText(alba->currentSecondsBuff * 100) + "%\n<color=blue>" + Tr("DanceSkin") + " " +
                  Tr("PerSecondBuff2") + DataMgr::Instance().main.dataAlbaDance.GetDanceSkinTextBuff(number) +
                  "%</color>");
    txt_hide->Set(alba->isHide ? "<color=red>Off</color>" : "<color=green>On</color>");
}

void BtnAlba::SetButton() {
    HoldToRepeat::Bind(*image_buy, *this, [this] { OnPressLevelUpButton(); });
    btn_Hide->onClick.Add(*this, [this] { OnPressHideButton(); });
}

void BtnAlba::CheckCanLevelUp() {
    image_btn->color = Config::RowColor(IsAvailableToUpgrade());
}

bool BtnAlba::IsAvailableToUpgrade() const {
    return DataMgr::Instance().cash >= alba->currentCost;
}

void BtnAlba::OnPressHideButton() {
    if (!alba->IsHired()) return;
    alba->Hide(!alba->isHide);
    SetText();
}

void BtnAlba::OnPressLevelUpButton() {
    // Alba::LevelUp does not test the cash itself, so this check has to pass on every call.
    if (alba->level == Alba::LOCKED || !IsAvailableToUpgrade()) return;
    // Asked before the level rises, because IsHired turns true with the first level and the
    // cartoon would then not be shown.
    if (!alba->IsHired()) CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::alba, number);
    alba->LevelUp();
    // Stays true at every level from 10 on; UnLock ignores a row that is already open, so
    // repeating it does not reset that row's level. The second test keeps the last row from
    // reaching past the list.
    if (alba->level >= LEVEL_THAT_UNLOCKS_NEXT && number + 1 < DataAlba::ALBA_MAX_NUM)
        tab.btn_albaArr[number + 1]->UnLock();
    SetText();
    // The purchase changed the cash that all rows compare with their price, so every row is
    // recoloured.
    tab.CheckButton();
    DataMgr::Instance().SaveCashAndAlba();
}

void BtnAlba::UnLock() {
    if (alba->level != Alba::LOCKED) return;
    alba->level = 0;
    image_lock->Hide();
    SetText();
}

void SceneMain_Alba::Init() {
    for (BtnAlba* row : btn_albaArr) row->Init();
}

void SceneMain_Alba::SetButton() {
    for (BtnAlba* row : btn_albaArr) row->SetButton();
}

bool SceneMain_Alba::IsAvailableToUpgrade() const {
    return std::ranges::any_of(btn_albaArr, &BtnAlba::IsAvailableToUpgrade);
}

void SceneMain_Alba::CheckButton() {
    for (BtnAlba* row : btn_albaArr) row->CheckCanLevelUp();
}

void SceneMain_Alba::TextUpdate(int i) {
    // Only the upper end is checked, so i must not be negative.
    if (i < std::ssize(btn_albaArr)) btn_albaArr[i]->SetText();
}
