/*
 * Opens the main screen's panels from the bar's buttons and keeps the quest badge current. Init
 * prepares the panels and must run once the layout has filled their pointers. The handlers pop the
 * top of the popup stack first, so that a panel pushed next is not the one removed. Attendance
 * opens only after the server timer answers.
 */
#include "ui/bottom_bar.h"

#include "collections/attendance/attendance_record.h"
#include "collections/cards/card.h"
#include "collections/quests/quest.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/change_position.h"
#include "services/clock/server_timer.h"
#include "town/scene_town.h"
#include "ui/option/option.h"
#include "ui/popups/popup_mgr.h"

void BottomBar::Init() {
    card->Init();
    option->Init();
    attendanceRecord->Init();
    SetActiveQuestText();
    card->SetButton();
    option->SetButton();
    quest->SetButton();
}

void BottomBar::SetActiveQuestText() {
    image_new->SetShown(quest->AllCheck());
}

void BottomBar::OnClickCard() {
    PopupMgr::Instance().RemovePopup();
    PopupMgr::Instance().AddPopup(card->GetNode());
    card->CheckAllCardLock();
    card->SetTitle();
}

void BottomBar::OnClickOption() {
    PopupMgr::Instance().RemovePopup();
    PopupMgr::Instance().AddPopup(option->GetNode());
}

void BottomBar::OnClickHouse() {
    PopupMgr::Instance().RemovePopup();
    // The menu changes only when OnClickTown returns true; otherwise the press has just popped the
    // stack.
    if (SceneMain::Instance().OnClickTown()) SceneTown::Instance().ChangeMenu(eTOWN_MENU::house);
}

void BottomBar::OnClickQuest() {
    PopupMgr::Instance().RemovePopup();
    PopupMgr::Instance().AddPopup(quest->GetNode());
    quest->CheckQuest();
    quest->SetTitle();
}

void BottomBar::OnClickAttendanceRecord() {
    PopupMgr::Instance().RemovePopup();
    // Added before the timer starts, so that even an immediate answer finds its handler.
    ServerTimer::Instance().finishDateTime.Add(*this, [this] { finishDateTime(); });
    ServerTimer::Instance().StartServerTimer();
}

void BottomBar::finishDateTime() {
    // A slow answer may find the player gone to town.
    if (GetNode().IsShown()) attendanceRecord->Connected();
}

void BottomBar::OnClickChangePos() {
    PopupMgr::Instance().RemovePopup();
    changePos->SetActiveTrue();
}
