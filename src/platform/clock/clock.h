#pragma once

#include "platform/base/event.h"
#include "platform/base/singleton.h"
#include "platform/clock/date_time.h"

class Device;
class Store;

/// The two clocks that the game reads.
///
/// The steady clock starts at the local time of the very first launch. While the machine stays up it follows the
/// machine's uptime, so changes of the system clock do not move it. Across a reboot it adds what the system clock
/// gained, and never a loss. Its bearings are written with every flush of the store.
class Clock : public Singleton<Clock>, Owner {
public:
    Clock(const Device& device, Store& store);

    /// The device's own clock, which the player can change.
    static DateTime LocalNow();
    static DateTime SteadyNow();

private:
    DateTime Resume(const Store& store) const;
    void WriteBearings(Store& store) const;

    const Device& device;
    /// The steady time at which the machine's uptime was zero.
    DateTime steadyAtBoot;
};
