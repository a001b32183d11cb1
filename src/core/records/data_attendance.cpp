/*
 * Counts attendance days by comparing the calendar dates of the server time and the last claim.
 * Init relies on the loaded values.
 */
#include "core/records/data_attendance.h"

#include "services/clock/server_timer.h"

void DataAttendance::Init() {
    // A streak finished today has a difference of 0 and stays finished until the date changes.
    if (ServerTimer::Instance().IsTimeKnown() && IsFinished() && DaysSinceClaim() == 1) attendanceDay = 0;
}

void DataAttendance::Save() {
    SaveBool("attendanceRecordImpossible", attendanceRecordImpossible);
    SaveInt("attendanceDay", attendanceDay);
    SaveDate("saveTime", saveTime);
}

void DataAttendance::Load() {
    attendanceDay = LoadInt("attendanceDay", 0, {0, DAY_COUNT});
    saveTime = LoadDate("saveTime", ServerTimer::Instance().currentTime);
    attendanceRecordImpossible = LoadBool("attendanceRecordImpossible", false);
}

// Changes only the value in memory; true tells the caller that there is something new to save.
bool DataAttendance::BringClaimToToday() {
    if (!ServerTimer::Instance().IsTimeKnown() || DaysSinceClaim() >= 0) return false;
    saveTime = ServerTimer::Instance().currentTime;
    return true;
}

int DataAttendance::DaysSinceClaim() const {
    // Times of day are dropped first, so from 23:50 to 00:10 counts as 1 day.
    return static_cast<int>((DateOf(ServerTimer::Instance().currentTime) - DateOf(saveTime)).count());
}
