/*
 * Starts the parts of the interface and writes the player's money, mana and earning rates into it.
 * SetText copies the values of the moment from the data manager, so it has to be called again
 * whenever they change. A tap's earnings appear in a separate animated text.
 */
#include "ui/ui_mgr.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/coin_spawner.h"
#include "platform/animation/animator.h"
#include "platform/lang/languages.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/scene_town.h"
#include "ui/bottom_bar.h"

void UIMgr::Init() {
    sceneMain->Init();
    if (sceneTown) sceneTown->Init();
    bottomBar->Init();
    SetText();
    _coinSpawner->InfoSetting();
}

void UIMgr::SetText() {
    const auto& data = DataMgr::Instance();
    txt_cash->Set(ConvertUnit::SetUnitForCash(data.cash));
    txt_mana->Set(std::to_string(data.mana));
    txt_goldenMana->Set(std::to_string(data.goldmana));
    std::string perTap = ConvertUnit::SetUnitForCash(data.GetTotalCashPerTab()) + Tr("PerClick");
    std::string perSecond = ConvertUnit::SetUnitForCash(data.GetTotalCashPerSeconds()) + Tr("PerSec");
    // Sharing the row means measuring both texts, so it is done only when one of them has changed.
    // The balances above are written every time.
    if (perTap == txt_cashPerTab->Get() && perSecond == txt_cashPerSeconds->Get()) return;
    txt_cashPerTab->Set(std::move(perTap));
    txt_cashPerSeconds->Set(std::move(perSecond));
    ShareRateRow(*txt_cashPerTab, *txt_cashPerSeconds);
}

void UIMgr::ChangeTitleIconSetSleep(bool isSleep) const {
    // Needs a scene with a town, unlike Init, which tests for one.
    SceneTown::Instance().image_titleBarIcon->sprite = isSleep ? "icon/1f319" : "icon/2600";
    // By day the icon is the one from the town's menu entry.
    sceneMain->image_townIcon->sprite = isSleep ? "icon/1f303" : InfoOf(eMENU::town).icon;
    sceneMain->txt_remainTime->GetNode().SetShown(isSleep);
}

void UIMgr::SetClickPerTabText() {
    txt_cashPerTabHud->Set("+" + ConvertUnit::SetUnitForCash_noncolor(DataMgr::Instance().GetTotalCashPerTab()) +
                           Tr("PerClick"));
    // Triggered after the text is set, so that the animation shows the new amount.
    hudAnimator->SetTrigger("ShowText");
}
