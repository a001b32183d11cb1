/*
 * Refreshes a tab's buttons while it is shown, and brings the main panel back when it is hidden.
 */
#include "mainscreen/main_tab.h"

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"

void MainTab::OnShow() {
    DataMgr::UICheckButton.Add(*this, [this] { CheckButton(); });
    CheckButton();
}

void MainTab::OnHide() {
    DataMgr::UICheckButton.Remove(*this);
    SceneMain::Instance().ChangeMenu(eMENU::main);
}
