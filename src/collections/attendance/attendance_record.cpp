/*
 * Keeps the week's streak and pays its rewards. The state lives in the saved attendance record, as
 * a count of claimed days and the time of the last claim, and each card's look is worked out from
 * those two. Connected first repairs the streak, then redraws and opens the popup; a tap on the
 * due card goes through GetReward.
 */
#include "collections/attendance/attendance_record.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "services/clock/server_timer.h"
#include "ui/popups/popup_mgr.h"

namespace {

DataAttendance& Streak() {
    return DataMgr::Instance().option.dataAttendance;
}

bool HasPass() {
    return DataMgr::Instance().main.dataItem.attendence;
}

bool IsRewardDue() {
    // With no day claimed the date does not matter, so a new or restarted week is due at once.
    // Later days need a gap of exactly one day.
    return Streak().attendanceDay == 0 || (!Streak().IsFinished() && Streak().DaysSinceClaim() == 1);
}

}  // namespace

void AttendanceRecord::Init() {
    PurchasedAttendance(HasPass());
    for (int i = 0; i < std::ssize(btn_arr); ++i) {
        btn_arr[i].button->onClick.Add(*this, [this, i] {
            if (StateOf(i) == DayState::due) GetReward(i);
            SetText();
        });
    }
}

void AttendanceRecord::PurchasedAttendance(bool isActive) {
    for (const Day& day : btn_arr) day.img_double->SetShown(isActive);
}

void AttendanceRecord::Connected() {
    CheckDays();
    SetButtonIcon();
    SetText();
    if (!GetNode().IsShown()) PopupMgr::Instance().AddPopup(GetNode());
}

void AttendanceRecord::CheckDays() {
    // A clock set back misses no day; the new date is saved, so that tomorrow is the day after it, come what may.
    if (Streak().BringClaimToToday()) DataMgr::Instance().Save();
    // After three claimed days, a gap of two sets the count to 0 and the first card is due again.
    // A finished week restarts likewise on the next day, but keeps its stamps on the day of the
    // last claim, when the gap is 0.
    if (Streak().DaysSinceClaim() != 0 && !IsRewardDue()) Streak().attendanceDay = 0;
}

AttendanceRecord::DayState AttendanceRecord::StateOf(int index) {
    if (index < Streak().attendanceDay) return DayState::claimed;
    return index == Streak().attendanceDay && IsRewardDue() ? DayState::due : DayState::ahead;
}

void AttendanceRecord::GetReward(int index) {
    Streak().saveTime = ServerTimer::Instance().currentTime;
    ++Streak().attendanceDay;
    // The cards are redrawn before onClaimed is raised, so the stamp is already showing when its
    // listener starts the slam.
    SetButtonIcon();
    const int factor = HasPass() ? PASS_FACTOR : 1;
    DataMgr::Instance().AddManaAndGoldmana(REWARDS[index].mana * factor, REWARDS[index].goldmana * factor);
    onClaimed(index);
}

void AttendanceRecord::SetButtonIcon() {
    for (int i = 0; i < std::ssize(btn_arr); ++i) btn_arr[i].show(StateOf(i));
}

void AttendanceRecord::SetText() {
    const auto& data = DataMgr::Instance();
    txt_goldMana->Set(Tr("GoldenMana:") + std::to_string(data.goldmana));
    txt_mana->Set(Tr("Mana:") + std::to_string(data.mana));
    txt_hint->Set(IsRewardDue()           ? Tr("AttendanceDue")
                  : Streak().IsFinished() ? Tr("AttendanceFinished")
                                          : Tr("AttendanceTomorrow"));
}
