#include "ui/bottom_bar.h"

#include "mainscreen/scene_main.h"
#include "mainscreen/stage/change_position.h"
#include "ui/option/option.h"
#include "ui/popups/popup_mgr.h"

void BottomBar::Init() {
    option->Init();
    option->SetButton();
}

void BottomBar::OnClickOption() {
    PopupMgr::Instance().RemovePopup();
    PopupMgr::Instance().AddPopup(option->GetNode());
}

void BottomBar::OnClickHouse() {
    PopupMgr::Instance().RemovePopup();
    SceneMain::Instance().OnClickTown();
}

void BottomBar::OnClickChangePos() {
    PopupMgr::Instance().RemovePopup();
    changePos->SetActiveTrue();
}
