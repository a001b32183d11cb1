/*
 * Stores the passes and the ad waits, and runs the waits down for the time away and for each
 * second played. Init needs both this record and the option record loaded, and a second run would
 * take the same absence off twice.
 */
#include "core/records/data_item.h"

#include <algorithm>

#include "core/data_mgr.h"
#include "platform/base/strings.h"

namespace {

constexpr Bounds<int> WAIT_BOUNDS{-COUNT_BOUNDS.max, 600};

}  // namespace

void DataItem::Init() {
    const double seconds = ToSeconds(DataMgr::Instance().option.remainTime);
    // Bounded before the cast, so the value fits an int; a negative absence counts as 0. After 120
    // seconds away, a wait of 300 becomes 180.
    const int away = static_cast<int>(std::clamp<double>(seconds, 0, COUNT_BOUNDS.max));
    adRandomManaCooltime -= away;
    for (int& wait : noadsCooltimes) wait -= away;
}

void DataItem::Save() {
    SaveBool("attendence", attendence);
    SaveBool("autotouch", autotouch);
    SaveBool("townvip", townvip);
    SaveBool("noads", noads);
    SaveInt("adRandomManaCooltime", adRandomManaCooltime);
    for (int i = 0; i < NO_ADS_COOLTIME_COUNT; ++i) SaveInt(Indexed("noadsCooltimes", i), noadsCooltimes[i]);
}

void DataItem::Load() {
    attendence = LoadBool("attendence", false);
    autotouch = LoadBool("autotouch", false);
    townvip = LoadBool("townvip", false);
    noads = LoadBool("noads", false);
    adRandomManaCooltime = LoadInt("adRandomManaCooltime", 0, WAIT_BOUNDS);
    for (int i = 0; i < NO_ADS_COOLTIME_COUNT; ++i) {
        noadsCooltimes[i] = LoadInt(Indexed("noadsCooltimes", i), 0, WAIT_BOUNDS);
    }
}

void DataItem::CountDown() {
    // A finished wait stops at -1: 0 still drops once, -1 stays.
    if (adRandomManaCooltime >= 0) --adRandomManaCooltime;
    for (int& wait : noadsCooltimes) {
        if (wait >= 0) --wait;
    }
}
