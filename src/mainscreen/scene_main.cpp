/*
 * Runs the main screen: it passes set-up, texts and marks on to the tabs, and switches between
 * them and the main panel. ChangeMenu puts a tab on the popup stack; when the tab is hidden,
 * MainTab::OnHide calls ChangeMenu again for the main panel. The town goes another way, through
 * OnClickTown, which hides this whole screen.
 */
#include "mainscreen/scene_main.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "collections/cartoons/popup_cartoon.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/shop/quick_item.h"
#include "mainscreen/stage/kids.h"
#include "platform/analytics/analytics.h"
#include "services/ads/cooltime_object.h"
#include "ui/bottom_bar.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/title_bar.h"
#include "ui/ui_mgr.h"

const MenuInfo& InfoOf(eMENU menu) {
    // The rows must keep the order of eMENU, whose value is the index. The main panel has no row,
    // so eMENU::main must not be passed in.
    static constexpr std::array<MenuInfo, static_cast<int>(eMENU::main)> MENUS{{
        {"beggar", "BossBeggar", "ui/icons#can", true},
        {"alba", "PartTimer", "ui/icons#partTimers", true},
        {"wealth", "Wealth", "icon/1f3db"},
        {"item", "Shop", "icon/1f6d2"},
        {"company", "Company", "icon/1f3e2"},
        {"country", "Country", "icon/1f30f"},
        {"town", "Town", "icon/1f3d8"},
        {"canPower", "CanPower", "icon/26a1"},
        {"doll", "ClawMachine", "icon/1f9f8"},
        {"danceskin", "DanceSkin", "icon/1f483"},
    }};
    return MENUS[static_cast<int>(menu)];
}

Actor& SceneMain::Dancer(int index) const {
    // Tested first, because the kid's number comes after the part-timers' and is no index into
    // their array.
    if (index == DataAlbaDance::KID) return *kids;
    return *DataMgr::Instance().main.dataAlba.albaArr[index];
}

void SceneMain::ForEachTab(void (BaseUI::*step)()) {
    for (MainTab* tab : menuArr) {
        // The town's entry is null.
        if (tab) (tab->*step)();
    }
}

void SceneMain::Init() {
    ForEachTab(&BaseUI::Init);
    quickItem->Init();
    kids->Init();
    txt_remainTime->GetNode().Hide();
    ForEachTab(&BaseUI::SetButton);
    quickItem->SetButton();
    SetText();
}

void SceneMain::SetText() {
    ForEachTab(&BaseUI::SetText);
    CooltimeObject::RefreshAll();
}

void SceneMain::OnShow() {
    SetText();
    Start(KeepCheckingMarks());
    Welcome();
}

void SceneMain::Welcome() {
    auto& data = DataMgr::Instance();
    // Sets the flag and gives its old value in one step. On the first visit that is false, so the
    // intro plays and the rest is left out; from then on it is true and the method goes on.
    if (!std::exchange(data.main.introActive, true)) {
        return CartoonMgr::Instance().popupCartoon->ShowCartoon(eCARTOON::intro, 0);
    }
    // Stays true until the popup is hidden, which pays and clears the time.
    if (data.option.HasUnpaidAwayTime()) {
        const std::string amount = ConvertUnit::SetUnitForCash(data.CashByRemainTime());
        Popup::Instance().ShowRemainTimePopup(Tr("EarnedMoney") + "\n<color=yellow><size=50>" + amount +
                                              "</size></color>");
    }
    data.main.dataAlbaDance.SetDance();
}

Routine SceneMain::KeepCheckingMarks() {
    while (true) {
        // Income changes what is affordable without any tap, so the marks are renewed twice a
        // second.
        co_await Wait(500ms);
        CheckMark();
    }
}

void SceneMain::ChangeMenu(eMENU menu) {
    if (menu == eMENU::main) return ShowMainPanel();
    mainMenu->Hide();
    quickItem->ShowQuickItem(false);
    SetActiveTitleBar(menu);
    // Needs a menu with a tab; the town has none and would be a null pointer here.
    PopupMgr::Instance().AddPopup(Tab(menu)->GetNode());
}

void SceneMain::ShowMainPanel() {
    // If a tab is open, this hides it, and its OnHide leads back into this method. The steps below
    // must therefore bear being run twice in a row.
    PopupMgr::Instance().PopupClean();
    mainMenu->Show();
    quickItem->ShowQuickItem(true);
    SetActiveTitleBar(eMENU::main);
    UIMgr::Instance().bottomBar->SetActiveQuestText();
    CheckMark();
}

void SceneMain::SetActiveTitleBar(eMENU menu) {
    // Both go first, since the next menu may use the other bar and the main panel uses neither.
    _titleBarSmall->GetNode().Hide();
    _titleBarBig->GetNode().Hide();
    if (menu == eMENU::main) return;
    const MenuInfo& info = InfoOf(menu);
    (info.small ? _titleBarSmall : _titleBarBig)->SetAndActiveTitleBar(info.term, info.icon);
}

bool SceneMain::RefuseDuringBoost(Sprite picture) const {
    // Any running boost counts, whichever its kind, because onItem covers them all.
    if (onItem) Popup::Instance().ShowDefaultPopup(picture, "<size=50>" + Tr("UsingSkillorItem") + "</size>");
    return onItem;
}

bool SceneMain::OnClickTown() {
    if (RefuseDuringBoost(InfoOf(eMENU::town).icon)) return false;
    // A tab that was still open would empty the stack as it is hidden, and take the town with it.
    ShowMainPanel();
    const auto& ui = UIMgr::Instance();
    PopupMgr::Instance().AddPopup(ui.sceneTown->GetNode());
    GetNode().Hide();
    ui.bottomBar->GetNode().Hide();
    Analytics::LogEvent("Town_visit");
    return true;
}
