/*
 * Keeps a steady time as a fixed start plus the machine's uptime. The constructor works out that
 * start from the bearings in the store, and a handler on the store's flush writes fresh ones for
 * the next launch.
 */
#include "platform/clock/clock.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/store/store.h"

using std::chrono::milliseconds;

namespace {

/// Milliseconds from 1970 to about the year 8300; a stored bearing beyond it is damaged.
constexpr double LATEST = 2e14;

std::optional<milliseconds> ReadSpan(const Store& store, std::string_view key) {
    const double value = store.GetDouble(key, -1);
    if (value < 0 || value > LATEST) return std::nullopt;
    return milliseconds(static_cast<int64_t>(value));
}

}  // namespace

// `Resume` reads `device`, so that member must stay declared before `steadyAtBoot`.
Clock::Clock(const Device& device, Store& store) : device(device), steadyAtBoot(Resume(store) - device.Uptime()) {
    store.beforeFlush.Add(*this, [this, &store] { WriteBearings(store); });
}

DateTime Clock::LocalNow() {
    const Device& device = Instance().device;
    return DateTime(device.UnixTime() + device.UtcOffset());
}

DateTime Clock::SteadyNow() {
    return Instance().steadyAtBoot + Instance().device.Uptime();
}

DateTime Clock::Resume(const Store& store) const {
    const auto steady = ReadSpan(store, "clockSteady");
    const auto uptime = ReadSpan(store, "clockUptime");
    const auto unixTime = ReadSpan(store, "clockUnixTime");
    if (!steady || !uptime || !unixTime) return DateTime(device.UnixTime() + device.UtcOffset());

    // Uptime restarts with each boot, so its readings compare only within one boot. An unknown
    // boot id falls back to the system clock.
    const bool sameBoot = !device.BootId().empty() && store.GetString("clockBootId", "") == device.BootId();
    const milliseconds passed = sameBoot ? device.Uptime() - *uptime : device.UnixTime() - *unixTime;
    // With 1000 stored at uptime 400 and uptime now 700, the steady time resumes at 1300. A system
    // clock that was set back counts as no time passed.
    return DateTime(*steady + std::max(passed, milliseconds::zero()));
}

void Clock::WriteBearings(Store& store) const {
    const milliseconds uptime = device.Uptime();
    store.Set("clockSteady", static_cast<double>((steadyAtBoot + uptime).time_since_epoch().count()));
    store.Set("clockUptime", static_cast<double>(uptime.count()));
    store.Set("clockUnixTime", static_cast<double>(device.UnixTime().count()));
    store.Set("clockBootId", device.BootId());
}
