#include "core/records/data_option.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"
#include "platform/scene/game_time.h"

namespace {

/// "endTime" is a text of whole seconds, a form that others read; this key keeps the same moment in milliseconds
/// since 1970, so that a start does not count the part of a second before it as time away once more.
constexpr const char* EXACT_END_KEY = "endTimeMilliseconds";

double MillisecondsOf(DateTime time) {
    return static_cast<double>(time.time_since_epoch().count());
}

}  // namespace

void DataOption::Save() {
    const DateTime now = Clock::SteadyNow();
    SaveBool("bgSoundOn", bgSoundOn);
    SaveBool("effectSoundOn", effectSoundOn);
    SaveFloat("bgVolume", bgVolume);
    SaveFloat("effectVolume", effectVolume);
    SaveDate("endTime", now);
    SaveDouble(EXACT_END_KEY, MillisecondsOf(now));
    // Moving "endTime" on would otherwise forget an absence whose earnings have not been collected yet.
    SaveDouble("unpaidAwayTime", HasUnpaidAwayTime() ? remainTimeValue : 0);
    SaveBool("notification", notification);
    SaveDate("registerTime", now);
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
    endTime = LoadEndTime(now);
    remainTime = now - endTime;
    remainTimeValue = std::max(ToSeconds(remainTime), 0.0) + std::max(LoadDouble("unpaidAwayTime", 0), 0.0);
    notification = LoadBool("notification", false);
    registerTime = LoadDate("registerTime", now);
    dataQuest.Load();
    dataAttendance.Load();
}

DateTime DataOption::LoadEndTime(DateTime now) {
    const DateTime whole = LoadDate("endTime", now);
    // An older save has the text alone; a build that knows only the text may have written it since the exact moment.
    const double within = LoadDouble(EXACT_END_KEY, -1) - MillisecondsOf(whole);
    return within >= 0 && within < 1000 ? whole + std::chrono::milliseconds(static_cast<int64_t>(within)) : whole;
}
