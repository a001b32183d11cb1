#pragma once

#include "core/records/data_attendance.h"
#include "core/records/data_quest.h"

/// The root record of the player's options. It also measures the time away: every save is a departure.
class DataOption : public BaseData {
public:
    bool bgSoundOn = true;
    bool effectSoundOn = true;
    float bgVolume = 0.5f;
    float effectVolume = 0.5f;
    DateTime endTime;
    /// From the last save to this start; negative when that save lies ahead.
    std::chrono::milliseconds remainTime{};
    /// The seconds away that are still to be paid for, those of earlier absences included.
    double remainTimeValue = 0;
    DataQuest dataQuest;
    DataAttendance dataAttendance;
    bool notification = false;
    DateTime registerTime;

    void Assign() override { dataQuest.Assign(); }
    void Init() override { dataAttendance.Init(); }
    void Save() override;
    void Load() override;

    /// A minute away or less earns nothing.
    bool HasUnpaidAwayTime() const { return remainTimeValue > 60; }

private:
    static DateTime LoadEndTime(DateTime now);
};
