#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A calendar date and time of day, in no particular zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Stands for a time that is not known.
inline constexpr DateTime MIN_DATE = std::chrono::local_days(std::chrono::year{1} / 1 / 1);

/// The whole date, for comparing and counting days.
constexpr std::chrono::local_days DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// "2024/03/05 21:07:00", the form of stored dates.
std::string DateText(DateTime time);
/// "03/05/2024 21:07:00".
std::string GeneralDateText(DateTime time);
/// Reads year, month and day with any separators, then an optional time with an optional Korean or English
/// half-day mark. Also reads the general form. Nothing for any other text, or a date that does not exist.
std::optional<DateTime> ParseDate(std::string_view text);
