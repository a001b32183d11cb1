#pragma once

#include "core/base_data.h"

/// The attendance streak. Its days are the server clock's.
class DataAttendance : public BaseData {
public:
    static constexpr int DAY_COUNT = 7;

    /// The days of this streak that have been claimed.
    int attendanceDay = 0;
    /// Of the last claim.
    DateTime saveTime;
    bool attendanceRecordImpossible = false;

    /// Restarts a streak that was finished yesterday.
    void Init() override;
    void Save() override;
    void Load() override;

    /// A claim dated after today, by a clock set back or a change of time zone, counts as today's: the streak goes on
    /// tomorrow, rather than starting again or waiting for that date to come round. False when it was no later.
    bool BringClaimToToday();
    bool IsFinished() const { return attendanceDay >= DAY_COUNT; }
    /// By the calendar: 0 on the day of the last claim.
    int DaysSinceClaim() const;
};
