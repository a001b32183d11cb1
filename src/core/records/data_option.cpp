#include "core/records/data_option.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"
#include "platform/scene/game_time.h"

void DataOption::Save() {
    SaveBool("bgSoundOn", bgSoundOn);
    SaveBool("effectSoundOn", effectSoundOn);
    SaveFloat("bgVolume", bgVolume);
    SaveFloat("effectVolume", effectVolume);
    SaveDate("endTime", Clock::SteadyNow());
    // Moving "endTime" on would otherwise forget an absence whose earnings have not been collected yet.
    SaveDouble("unpaidAwayTime", HasUnpaidAwayTime() ? remainTimeValue : 0);
    SaveBool("notification", notification);
    SaveDate("registerTime", Clock::SteadyNow());
    dataQuest.Save();
    dataAttendance.Save();
}

void DataOption::Load() {
    bgSoundOn = LoadBool("bgSoundOn", bgSoundOn);
    effectSoundOn = LoadBool("effectSoundOn", effectSoundOn);
    bgVolume = std::clamp(LoadFloat("bgVolume", bgVolume), 0.f, 1.f);
    Log::Info("bgVolume" + F2(bgVolume));
    effectVolume = std::clamp(LoadFloat("effectVolume", effectVolume), 0.f, 1.f);
    Log::Info("effectVolume" + F2(effectVolume));

    const DateTime now = Clock::SteadyNow();
    endTime = LoadDate("endTime", now);
    remainTime = now - endTime;
    remainTimeValue = std::max(ToSeconds(remainTime), 0.0) + std::max(LoadDouble("unpaidAwayTime", 0), 0.0);
    notification = LoadBool("notification", false);
    registerTime = LoadDate("registerTime", now);
    dataQuest.Load();
    dataAttendance.Load();
}
