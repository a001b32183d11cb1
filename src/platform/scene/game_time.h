#pragma once

#include <chrono>

using namespace std::chrono_literals;

/// Game time. A frame, a physics step and a millisecond are all whole numbers of ticks, so nothing drifts.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 3000>>;

inline constexpr Ticks FRAME{50};
inline constexpr Ticks PHYSICS_STEP{60};
inline constexpr float FRAME_SECONDS = 1.f / 60;
inline constexpr float PHYSICS_STEP_SECONDS = 0.02f;

/// For a span that is computed; write a constant as 200ms or 4s.
constexpr Ticks Seconds(double seconds) {
    return Ticks{static_cast<int64_t>(seconds * Ticks::period::den + 0.5)};
}

constexpr double ToSeconds(std::chrono::duration<double> span) {
    return span.count();
}
