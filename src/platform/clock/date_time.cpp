/*
 * Writes dates in two fixed layouts and reads them back from looser text. Parsing first takes out
 * the half-day mark, then turns separators into spaces, splits the rest into number fields, and
 * checks their ranges and the calendar.
 */
#include "platform/clock/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/base/strings.h"

using namespace std::chrono;

namespace {

constexpr size_t MAX_DATE_TEXT = 64;

std::string Format(fmt::format_string<int, unsigned, unsigned> dateForm, DateTime time) {
    const year_month_day date(DateOf(time));
    // Flooring drops the milliseconds, so a date that is written and read back loses them.
    const hh_mm_ss clock(floor<seconds>(time - DateOf(time)));
    return fmt::format(dateForm, int(date.year()), unsigned(date.month()), unsigned(date.day())) +
           fmt::format(" {:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// Removes a mark from the text, and tells whether it was there.
bool Take(std::string& text, std::string_view korean, std::string_view english) {
    const std::string before = text;
    // A space takes the mark's place so that digits on either side of it do not run together.
    text = Replace(Replace(text, korean, " "), english, " ");
    return text != before;
}

std::vector<std::string> Fields(std::string text) {
    for (const char* separator : {"/", "-", ".", ":", "T", "\r", "\n", "년", "월", "일", "시", "분", "초"}) {
        text = Replace(text, separator, " ");
    }
    auto fields = Split(text, ' ');
    std::erase(fields, "");
    return fields;
}

}  // namespace

std::string DateText(DateTime time) {
    return Format("{:04}/{:02}/{:02}", time);
}

std::string GeneralDateText(DateTime time) {
    return Format("{1:02}/{2:02}/{0:04}", time);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    if (text.size() > MAX_DATE_TEXT) return std::nullopt;
    std::string rest(text);
    const bool morning = Take(rest, "오전", "AM");
    const bool afternoon = Take(rest, "오후", "PM");

    auto fields = Fields(rest);
    // Three fields are a date alone, five add hours and minutes, and six add seconds. Absent time
    // fields stay zero.
    if (fields.size() != 3 && fields.size() != 5 && fields.size() != 6) return std::nullopt;
    // A four-digit third field means the year came last: 03, 05, 2024 is turned into 2024, 03, 05.
    if (fields[2].size() == 4) std::rotate(fields.begin(), fields.begin() + 2, fields.begin() + 3);
    if (fields[0].size() != 4) return std::nullopt;

    constexpr int LIMITS[] = {9999, 12, 31, 23, 59, 59};
    int values[6] = {};
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto value = ParseInt(fields[i]);
        // The minus sign is a separator, so no negative value gets here and the upper limits
        // suffice. Zero months and days fail the calendar check below.
        if (!value || *value > LIMITS[i]) return std::nullopt;
        values[i] = *value;
    }
    // Twelve counts as zero before the half day is added: 12 AM gives 0, 12 PM gives 12 and 9 PM
    // gives 21.
    if (morning || afternoon) values[3] = values[3] % 12 + (afternoon ? 12 : 0);

    const year_month_day date = year{values[0]} / values[1] / values[2];
    if (!date.ok() || values[0] == 0) return std::nullopt;
    return local_days(date) + hours{values[3]} + minutes{values[4]} + seconds{values[5]};
}
