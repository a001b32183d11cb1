#pragma once

#include <array>
#include <string>

/// What the pictures and dances of the eighteen part-timers and the kid are filed under.
inline constexpr std::array<const char*, 19> CAST{
    "loafer",   "job_seeker",   "bookworm", "office_worker", "student", "mum",   "dad",
    "police",   "estate_agent", "model",    "kicker",        "boxer",   "clerk", "courier",
    "reporter", "principal",    "singer",   "dancer",        "kid"};

/// Follows the parameters "Dance" and "GroupDance".
inline std::string DancerMachine(int index) {
    return std::string("dancers/") + CAST[index] + "#dancer";
}

inline std::string DancerPortrait(int index) {
    return std::string("cast/") + CAST[index] + "#portrait";
}
